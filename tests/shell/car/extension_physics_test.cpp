/*
 * Checks the physics helpers against hand-worked numbers on circle bodies built in a small game.
 * Gravity is switched off on these bodies, so the velocity or angle read back comes from the
 * helper or impulse under test alone.
 */
#include "shell/car/extension_physics.h"

#include "engine/physics/rigid_body.h"
#include "support/game_test.h"
#include "support/limbs.h"

using namespace engine;
using namespace ExtensionPhysics;

namespace {

Ref<RigidBody> FloatingBody(TestGame& game) {
  return game.Build(R"({"components": {"RigidBody": {"gravityScale": 0}, "CircleCollider": {}}})")->Get<RigidBody>();
}

TEST(ExtensionPhysics, AnExplosionGrowsWithDistanceUpToOneUnit) {
  // Force 10 scales with distance up to 1: from 0.5 away it gives 5, from 4 away 10. Upwards 1
  // lowers the source, so (-4, -2) acts from (-4, -3), giving direction (0.8, 0.6) and velocity
  // (8, 6). Lowering (0, 1) puts it on the body, where no direction exists and nothing moves.
  const struct {
    Vec2 from;
    float upwards;
    Vec2 velocity;
  } cases[] = {{{-0.5, 0}, 0, {5, 0}}, {{-4, 0}, 0, {10, 0}}, {{-4, -2}, 1, {8, 6}}, {{0, 0}, 0, {}}, {{0, 1}, 1, {}}};
  TestGame game;
  for (const auto& each : cases) {
    const Ref<RigidBody> body = FloatingBody(game);
    AddExplosionForce(*body, 10, each.from, each.upwards, ForceMode::kImpulse);
    EXPECT_LT(Distance(body->Velocity(), each.velocity), 1e-4) << each.from.x << ", " << each.from.y;
  }
}

TEST(ExtensionPhysics, TorqueSettlesABodyFacingThePoint) {
  TestGame game;
  const Ref<RigidBody> body = FloatingBody(game);
  for (int frame = 0; frame < 240; ++frame) {
    TorqueLookAtPoint(*body, {0, -3}, 4, 0.02F);
    game.RunFrames(1);
  }
  EXPECT_NEAR(body->Angle(), -90, 1);
}

TEST(ExtensionPhysics, MeasuresCollisionsByMomentumAndSpeed) {
  TestGame game;
  const Ref<RigidBody> first = FloatingBody(game);
  const Ref<RigidBody> second = FloatingBody(game);
  first->AddImpulse({3, 4});
  second->AddImpulse({0, -2});
  second->object().SetPosition({1, 2});
  EXPECT_FLOAT_EQ(DmgWithF(10, *first), 50);
  // Speeds 5 and 2 are added as lengths, whatever their directions: 10 * (5 + 2).
  EXPECT_FLOAT_EQ(DmgWithF(10, *first, second), 70);
  EXPECT_FLOAT_EQ(TimeForSnV({1, 1}, 2, {4, 5}), 2.5F);

  const TestContact touch(first->object(), second->object(), 1);
  Contact contact = touch;
  contact.relativeVelocity = {-6, 8};
  EXPECT_FLOAT_EQ(DmgWithCollisionF(0.5F, contact), 5);
  EXPECT_EQ(points({&contact, 1}), std::vector{Vec2(1, 2)});
}

}  // namespace
