/*
 * Checks how wounds, paint, fire, ice, acid and clothing change a limb's picture, and when burning
 * or acid costs the limb its joint. Most tests stand a ragdoll, keep a copy of the limb's
 * untouched pixels, apply an effect and count the pixels that differ or have one exact colour.
 * Timed effects are read shortly before and shortly after the moment they should act. The clothing
 * tests compare sprite names instead of pixels.
 */
#include "body/body_texture.h"
#include "body/body_texture_handle.h"
#include "body/plovik/clothing.h"
#include "core/water.h"
#include "engine/graphics/particle_emitter.h"
#include "fighters/plovik/ragdoll_controller.h"
#include "support/limbs.h"
#include "support/sandbox.h"

using engine::Pixel;
using engine::PixelBuffer;

namespace {

constexpr const char* kDummy = "plovik/ragdolls/dummy";
constexpr const char* kHuman = "kelmar/ragdolls/human";
constexpr engine::Color kRed{1, 0, 0};
constexpr engine::Color kBlue{0, 0, 1};

// Counts exact matches only, so a pixel that is blended or slightly off in colour is left out.
int Count(const PixelBuffer& pixels, Pixel wanted) {
  return static_cast<int>(std::ranges::count(pixels.All(), wanted));
}
// Serves as the area of a limb or sprite, against which the tests measure how far an effect has
// spread.
auto Visible(const PixelBuffer& pixels) { return std::ranges::count_if(pixels.All(), &Pixel::IsVisible); }
body::BodyTextureHandle& TextureOf(const body::Limb* limb) { return *limb->Get<body::BodyTextureHandle>(); }

TEST(LimbTexture, NewPaintRecoloursOldAndKeepsToTheLimb) {
  TestGame game;
  const auto head = LimbOf(Stand(game, kDummy), "head");
  const PixelBuffer bare = PixelsOf(head);
  head->AddBloodToBody(head->Position(), 4);
  // A wound of size 4 changes a square of 4 by 4 pixels.
  EXPECT_EQ(DifferingPixels(PixelsOf(head), bare), 16);

  head->TakePaint(head->Position(), 12, kRed);
  const int red = Count(PixelsOf(head), Pixel::From(kRed));
  // A disc 12 pixels across covers about 113 pixels, and the wound's hole takes 4 of them, which
  // leaves 109.
  EXPECT_NEAR(red, 109, 6) << "a disc, but for the wound's hole";
  head->TakePaint(head->Position() + engine::Vec2(5, 0), 12, kBlue);
  EXPECT_EQ(Count(PixelsOf(head), Pixel::From(kBlue)), red);
  head->TakePaint(head->Position(), 200, kRed);
  // At size 200 the paint reaches the whole limb, so red fills the visible pixels except the 4 in
  // the hole. A higher count would mean that paint had spilled onto transparent pixels.
  EXPECT_EQ(Count(PixelsOf(head), Pixel::From(kRed)), Visible(bare) - 4);
}

TEST(LimbTexture, AKelmarForearmCharsInTenPassesFallsOffAndIsGone) {
  Sandbox game(kKelmar);
  const auto forearm = LimbOf(Stand(game, kHuman), "rightHand");
  PixelBuffer last = PixelsOf(forearm);
  const auto shape = Visible(last);
  forearm->AffectHot();
  EXPECT_TRUE(forearm->GetInTree<engine::ParticleEmitter>()->IsEmitting());

  int passes = 0;
  const double lit = engine::Now();
  ASSERT_TRUE(game.WaitUntil(
      [&] {
        // The exchange stores the new picture and hands back the previous one, so a pass is
        // counted whenever the two differ. Two passes between two checks would count as one.
        if (std::exchange(last, PixelsOf(forearm)) != PixelsOf(forearm)) ++passes;
        return !IsJointed(forearm);
      },
      12));
  EXPECT_EQ(passes, 10);
  // Charring recolours pixels but makes none of them transparent, so the visible area is the same
  // as before the fire.
  EXPECT_EQ(Visible(last), shape);
  EXPECT_NEAR(engine::Now() - lit, 10, 0.2);
  game.WaitUntil([&] { return !forearm; }, 2);
  // The joint goes after 10 seconds and the loose forearm is removed about one second later.
  EXPECT_NEAR(engine::Now() - lit, 11, 0.2);
}

TEST(LimbTexture, FireAndAcidTakeTheJointInTheirOwnTime) {
  const struct {
    const char* ragdoll;
    void (body::Limb::*start)();
    float seconds;
    // Whether the limb still exists some five seconds after its joint has gone.
    bool stays;
  } cases[] = {{kDummy, &body::Limb::AffectHot, 50, true},
               {kDummy, &body::Limb::AxitAttack, 25, true},
               {kHuman, &body::Limb::AxitAttack, 5, false}};
  for (const auto& each : cases) {
    TestGame game;
    const auto limb = LimbOf(Stand(game, each.ragdoll), "leftHand");
    (*limb.*each.start)();
    // Looks 0.2 seconds before and 0.2 seconds after the deadline, for example at 24.8 and 25.2
    // seconds for acid on the dummy.
    game.Wait(each.seconds - 0.2F);
    EXPECT_TRUE(IsJointed(limb)) << each.seconds;
    game.Wait(0.4F);
    EXPECT_FALSE(IsJointed(limb)) << each.seconds;
    game.Wait(5);
    EXPECT_EQ(limb != nullptr, each.stays) << each.seconds;
  }
}

TEST(LimbTexture, IceLocksTheJointUntilFireThawsItAndWoundsOutlastTheThaw) {
  TestGame game;
  const auto limb = LimbOf(Stand(game, kHuman), "ThighLeft");
  const auto hinge = limb->Get<engine::HingeJoint>();
  const engine::AngleLimits free = hinge->Limits();
  const PixelBuffer bare = PixelsOf(limb);

  limb->AffectIce();
  // Equal limits leave the hinge no angle to turn through, which is how ice makes the joint rigid.
  EXPECT_EQ(hinge->Limits().lower, hinge->Limits().upper);
  EXPECT_EQ(DifferingPixels(PixelsOf(limb), bare), Visible(bare));
  // The wound is made while the limb is frozen, to see that the thaw doesn't wipe it off with the
  // ice.
  limb->AddBloodToBody(limb->Position(), 4);

  limb->AffectHot();
  game.Wait(0.9F);
  EXPECT_EQ(hinge->Limits().upper, free.upper);
  // The ice colour is gone and the fire has not marked the limb yet, so the 36 pixels that still
  // differ are the wound.
  EXPECT_EQ(DifferingPixels(PixelsOf(limb), bare), 36);
  // Goes past the first second of the fire, when the first charring pass shows.
  game.Wait(0.2F);
  EXPECT_GT(DifferingPixels(PixelsOf(limb), bare), 100);

  limb->AffectIce();
  EXPECT_FALSE(TextureOf(limb).isFiring);
}

TEST(LimbTexture, WaterEndsFireAndIceAndFireEndsAcidForGood) {
  TestGame game;
  const auto human = Stand(game, kHuman);
  const auto burning = LimbOf(human, "leftHand");
  const auto frozen = LimbOf(human, "rightHand");
  // Acid comes first and fire second, because the test is about fire putting an end to acid that
  // is already at work.
  burning->AxitAttack();
  burning->AffectHot();
  frozen->AffectIce();

  const auto pond = game.Build(R"({"components": {"BoxCollider": {"size": [50, 5000], "trigger": true}}})");
  core::SetWater(pond->Get<engine::Collider>());
  game.RunFrames(2);
  EXPECT_FALSE(TextureOf(frozen).IsFrozen());
  burning->AffectHot();
  EXPECT_FALSE(TextureOf(burning).isFiring);
  burning->AxitAttack();
  // On this ragdoll acid takes a joint in 5 seconds and fire in 10, so a joint that holds after 12
  // shows that neither is running.
  game.Wait(12);
  EXPECT_TRUE(IsJointed(burning));
}

TEST(BodyTexture, CharsAWholeSpriteInTime) {
  TestGame game;
  const auto crate = game.Build(R"({"components": {
    "SpriteRenderer": {"sprite": "dummy/head"}, "BodyTexture": {"fireColors": ["#ff0000"]}}})");
  const auto texture = crate->Get<BodyTexture>();
  const auto renderer = crate->Get<engine::SpriteRenderer>();
  const auto shape = static_cast<double>(Visible(renderer->Pixels()));
  texture->Run(texture->FireToBody());
  // The first pass happens as soon as the routine starts, before any game time, and colours about
  // a tenth of the sprite.
  EXPECT_NEAR(Count(renderer->Pixels(), Pixel::From(kRed)), shape / 10, shape / 25);
  game.Wait(25);
  EXPECT_NEAR(Count(renderer->Pixels(), Pixel::From(kRed)), shape, 2);
}

std::string PictureOf(const engine::Object* ragdoll, const char* limb) {
  return LimbOf<engine::SpriteRenderer>(ragdoll, limb)->sprite.Name();
}

TEST(Clothing, APickupDressesTheIntactLimbsOfABareRagdollOnce) {
  TestGame game(kPlovik);
  const auto ragdoll = Stand(game, "plovik/ragdolls/mannequin");
  // The hand is damaged before the suit appears, so it should keep its bare picture while the
  // other limbs change.
  Shoot(LimbOf(ragdoll, "leftHand"), 100);
  const auto suit = game.Spawn("plovik/clothing/stunt", {0, 3});
  ASSERT_TRUE(game.WaitUntil([&] { return !suit; }, 2));
  EXPECT_EQ(PictureOf(ragdoll, "head"), "clothing/stunt/head_mannequin");
  EXPECT_EQ(PictureOf(ragdoll, "lower body"), "clothing/stunt/lower_body");
  EXPECT_EQ(PictureOf(ragdoll, "rightHand"), "clothing/stunt/lower_arm");
  EXPECT_EQ(PictureOf(ragdoll, "leftHand"), "ragdolls/mannequin/lower_arm");
  // The suit also brings a cape, a limb of its own that hangs from the head by a hinge.
  EXPECT_EQ(LimbOf<engine::HingeJoint>(ragdoll, "cape")->ConnectedBody(), LimbOf<engine::RigidBody>(ragdoll, "head"));

  const auto armour = game.Spawn("plovik/clothing/knight", {0, 3});
  game.Wait(2);
  // The ragdoll is already dressed, so the second pickup is not used up and stays in the scene.
  EXPECT_TRUE(armour);
}

TEST(Clothing, ALookOutsideTheTableUsesThePickupUpAndStaysBare) {
  TestGame game;
  const auto dummy = Stand(game, kDummy)->Get<Plovik::RagdollController>();
  // No clothing exists for look 7. Applying the suit still spends the pickup, but the dummy
  // doesn't count as dressed.
  dummy->CharacterIndex = 7;
  const auto suit = game.Spawn("plovik/clothing/builder", {5, 5});
  suit->Get<Plovik::ClothingAttachController>()->Apply(dummy);
  EXPECT_TRUE(suit->IsDoomed());
  EXPECT_FALSE(dummy->clothApplied);
}

}  // namespace
