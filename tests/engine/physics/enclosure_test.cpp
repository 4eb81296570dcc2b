#include "engine/physics/enclosure.h"

#include "engine/physics/physics_test.h"

namespace physics_test {
namespace {

using Enclosures = PhysicsTest;

TEST_F(Enclosures, BringBackWhatTheWallsWouldHaveStopped) {
  const auto room = Object::Create("room")->Add<Enclosure>();
  room->floor = floor->Get<Collider>();
  room->ceiling = Wall("ceiling", {0, 11}, {24, 2})->Get<Collider>();
  room->left = Wall("left", {-11, 5}, {2, 10})->Get<Collider>();
  room->right = Wall("right", {11, 5}, {2, 10})->Get<Collider>();

  const auto inside = Floater({3, 3});
  const auto beyondCorner = Floater({-40, 30});
  const auto leaving = Floater({15, 5});
  leaving->SetVelocity({50, 0});
  const auto ghost = Floater({0, -5});
  IgnoreCollision(ghost->object(), *floor);
  game.Wait(0.2F);

  EXPECT_TRUE(Near(inside->Position(), {3, 3}));
  EXPECT_TRUE(Near(beyondCorner->Position(), {-9.5, 9.5}));
  EXPECT_TRUE(Near(leaving->Position(), {9.5, 5}));
  EXPECT_TRUE(Near(ghost->Position(), {0, -5}));
}

}  // namespace
}  // namespace physics_test
