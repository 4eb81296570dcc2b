/*
 * Sets off bombs beside small limbs and compares the total limb health before and after. Hits are
 * queued and not dealt at once, so the tests change the scene between the blast and the next
 * frames to see what still counts.
 */
#include "gridsandbox/explosive.h"

#include "engine/physics/rigid_body.h"
#include "gridsandbox/bomb_location.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/item_controller.h"
#include "support/grid_room.h"

using namespace engine;

namespace {

/// A small weightless limb, which one ray of a four-ray fan meets.
Ref<Object> AddLimb(GridRoom& room, Vec2 position) {
  const Ref<Object> limb = room.Build(R"({"layer": 7, "components": {
    "RigidBody": {"gravityScale": 0, "mass": 3}, "CircleCollider": {"radius": 0.1}, "BodyPath": {}}})");
  limb->SetPosition(position);
  return limb;
}

TEST(GridBlast, ThePlainFanDealsFixedDamageAndPushesWhatItReaches) {
  GridRoom room;
  const auto near = AddLimb(room, {0.5, 0});
  const auto shielded = AddLimb(room, {0.9, 0});
  AddLimb(room, {0, 1.5});
  const auto bomb = room.Build(R"({"components": {"Explosive": {"maxRayCount": 4}}})")->Get<Explosive>();
  const int health = GridRoom::LimbHealth();
  // The plain bomb must pay no heed to this number: the total falls by 10000 + 50 = 10050 whatever
  // is passed here.
  bomb->Setup(999);
  bomb->DoExplosive();
  EXPECT_EQ(GridRoom::LimbHealth(), health) << "hits wait in the queue";
  shielded->Destroy();
  room.RunFrames(4);
  EXPECT_EQ(GridRoom::LimbHealth(), health - 10000 - 50);
  // A force of 1500 acting for one step on a mass of 3 gives a speed of 1500 * step / 3.
  EXPECT_NEAR(near->Get<RigidBody>()->Velocity().x, 1500 * kStepSeconds / 3, 0.01F);
  EXPECT_FALSE(bomb);
}

TEST(GridBlast, ATravellingBombDealsItsOwnDamageEvenWhenItIsGoneFirst) {
  GridRoom room;
  AddLimb(room, {0.5, 0});
  const auto object =
      room.Build(R"({"components": {"BombLocation": {"maxRayCount": 4}, "ItemController": {"level": 2}}})");
  const int health = GridRoom::LimbHealth();
  object->Get<BombLocation>()->Setup(17, object->Get<ItemController>(), {});
  object->Get<BombLocation>()->DoExplosive();
  // Removed while its hit is still queued, so the 17 must have been stored apart from the bomb.
  object->Destroy();
  room.RunFrames(1);
  EXPECT_EQ(GridRoom::LimbHealth(), health - 17);
  room.Wait(2.1F);
  EXPECT_EQ(GameManager::totalGold(), 503);
}

TEST(GridBlast, TheGroundSetsOffOnlyALiveBombThatHeedsIt) {
  // igroneWall alone keeps the bomb whole on the ground, and so does a controller, unless
  // keepExploision is set with it.
  const std::pair<std::string, bool> cases[] = {
      {R"({})", true},
      {R"({"igroneWall": true})", false},
      {R"({"controller": "."})", false},
      {R"({"controller": ".", "keepExploision": true})", true},
  };
  GridRoom room;
  for (const auto& [fields, goesOff] : cases) {
    const auto bomb = room.Build(R"({"position": [0, -3], "layer": 8, "components": {
      "RigidBody": {}, "CircleCollider": {}, "ItemController": {}, "Explosive": )" +
                                 fields + "}}");
    room.Wait(1);
    EXPECT_EQ(!bomb, goesOff) << fields;
    // A bomb that did not go off would lie in the way of the next one.
    if (bomb) bomb->Destroy();
  }
}

}  // namespace
