#include "shell/car/extension_physics.h"

#include "engine/physics/rigid_body.h"
#include "support/game_test.h"

using namespace engine;
using namespace ExtensionPhysics;

namespace {

Ref<RigidBody> FloatingBody(TestGame& game) {
  return game.Build(R"({"components": {"RigidBody": {"gravityScale": 0}, "CircleCollider": {}}})")->Get<RigidBody>();
}

TEST(ExtensionPhysics, AnExplosionGrowsWithDistanceUpToOneUnit) {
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

}  // namespace
