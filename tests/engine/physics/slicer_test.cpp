/*
 * Cuts and explodes a sprite body and checks the shape, mass and motion of the pieces. Slab makes
 * the body used throughout, with just half of its picture visible, so the results show that the
 * visible part counts and not the whole square. The last test repeats random cuts on the pieces of
 * earlier ones.
 */
#include "engine/physics/slicer.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/random.h"
#include "physics_test.h"

namespace physics_test {
namespace {

class Slicer : public PhysicsTest {
 protected:
  /// A picture 2 units square, of which only the lower half shows.
  static Ref<Object> Slab(Vec2 position) {
    PixelBuffer pixels(40, 40);
    // 800 pixels are 20 of the 40 rows, counted from the bottom. At 20 pixels a unit the visible
    // part is 2 wide and 1 high.
    std::ranges::fill(pixels.All().first(800), Pixel{9, 9, 9, 255});
    const Ref<RigidBody> body = Floater(position);
    body->SetMass(8);
    body->object().Add<SpriteRenderer>()->sprite = Sprite::FromPixels(pixels, 20);
    return &body->object();
  }
};

TEST_F(Slicer, ACutSharesPictureMassAndMotionAndHappensOnce) {
  const auto slab = Slab({0, 5});
  slab->SetLocalScale({-1, 1});
  slab->Get<RigidBody>()->SetVelocity({3, 0});
  EXPECT_TRUE(SliceSprite(*slab, {3, 0}, {3, 9}).empty());
  EXPECT_TRUE(SliceSprite(*slab, {0, 0}, {0, 3}).empty());

  // The cut at x = 0.5 splits off 0.5 of the visible width of 2, a quarter, which gets 2 of the
  // mass of 8.
  auto pieces = SliceSprite(*slab, {0.5, -45}, {0.5, 55});
  ASSERT_EQ(pieces.size(), 2U);
  // The slab exists until the frame ends, but once sliced it must yield no more pieces.
  EXPECT_TRUE(ExplodeSprite(*slab, 2, 0).empty());
  const Ref<Collider> small = OverlapPoint({0.75, 4.5});
  ASSERT_TRUE(small);
  EXPECT_TRUE(Near(small->Bounds().Size(), {0.5, 1}, 0.1F));
  EXPECT_NEAR(small->Body()->Mass(), 2, 0.2);
  EXPECT_EQ(small->Body()->Velocity(), Vec2(3, 0));
  for (const Vec2 corner : small->Get<SpriteRenderer>()->Outline()) EXPECT_GT(small->object().ToWorld(corner).x, 0.49F);
  game.RunFrames(1);
  EXPECT_FALSE(slab);
}

TEST_F(Slicer, AnExplosionPushesThePiecesApart) {
  const auto pieces = ExplodeSprite(*Slab({0, 5}), 2, 500);
  ASSERT_GE(pieces.size(), 3U);
  game.RunFrames(3);
  for (const auto& piece : pieces) {
    const auto body = piece->Get<RigidBody>();
    EXPECT_GT(Dot(body->Velocity(), body->CenterOfMass() - Vec2{0, 4.5}), 0);
  }
}

TEST_F(Slicer, AThousandRandomCutsFarFromTheOriginLeaveOnlySoundPieces) {
  // Near 5000 neighbouring floats are about 0.0005 apart, so rounding weighs on thin pieces.
  const Vec2 far{5000, 3000};
  Wall("ledge", far - Vec2{0, 3}, {80, 2});
  std::vector<Ref<Object>> pieces;
  int cuts = 0;
  for (int attempt = 0; cuts < 1000; ++attempt) {
    ASSERT_LT(attempt, 5000);
    if (attempt % 100 == 0) {
      for (const auto& piece : pieces) piece->Destroy();
      pieces = {Slab(far)};
      pieces[0]->SetLocalScale({-4, 2});
    }
    Object& victim = *RandomEntry(pieces);
    const Vec2 point = victim.Get<RigidBody>()->CenterOfMass() + RandomInCircle() * 0.1F;
    const Vec2 reach = Vec2::FromAngle(RandomFloat(0, 360)) * 50;
    const auto made = SliceSprite(victim, point - reach, point + reach);
    cuts += made.empty() ? 0 : 1;
    for (const auto& piece : made) {
      ASSERT_GT(piece->Get<Collider>()->Bounds().Size().Length(), 0.04F);
      pieces.push_back(piece);
    }
    // Sliced objects linger until a frame runs, which happens on every fifth attempt. They are
    // dropped here so that none is drawn again as a victim.
    std::erase_if(pieces, [](const Ref<Object>& piece) { return piece->IsDoomed(); });
    if (attempt % 5 == 0) game.RunFrames(1);
  }
}

}  // namespace
}  // namespace physics_test
