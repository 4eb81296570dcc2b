/*
 * Checks how ragdoll characters walk, turn, die and get grabbed, and how the powers act on them.
 * The first tests build their own room and put walkers in it; GridPowers instead gives each test a
 * dummy that stands still with the power panel open, so that what moves or kills it is the power.
 * Movement is judged by the head's position, harm by the health of the limbs or by isalive.
 */
#include "body/grid/body_path.h"
#include "body/grid/body_path_state.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/slider.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/main_action_controller.h"
#include "gridsandbox/spawn_item_controller.h"
#include "machines/grid/power_manager.h"
#include "machines/grid/power_updaters.h"
#include "support/grid_room.h"

using namespace engine;

namespace {

constexpr Vec2 kStanding{0, -3.5};

Vec2 HeadOf(const Ref<RagdollController>& walker) { return walker->GetHeadPath()->Position(); }

TEST(GridCharacters, EachWalksUprightAndUnhurtAndTurnsAtTheWalls) {
  GridRoom room;
  room.OwnEverything();
  for (const GridLevel& level : GridRoom::Catalogue()) {
    if (level.item->categories != ItemCategories::Character) continue;
    SCOPED_TRACE(level.Name());
    room.Clear();
    const auto walker = room.Place(level.Name(), localization::center, 3)->GetInTree<RagdollController>();
    const int health = GridRoom::LimbHealth();
    walker->moveLeft = false;
    room.Wait(1.5F);
    constexpr int kSeconds = 14;
    float travelled = 0;
    Rect visited = Rect::Around(HeadOf(walker), {});
    for (int sample = 0; sample < kSeconds * 2; ++sample) {
      const float before = HeadOf(walker).x;
      room.Wait(0.5F);
      // Distances are added without sign, so turning round at a wall does not cancel them. 28
      // samples of half a second make 14 s, and 28 units walked in that time would be a mean speed
      // of 2.
      travelled += std::abs(HeadOf(walker).x - before);
      visited = visited.Including(HeadOf(walker));
    }
    EXPECT_NEAR(travelled / kSeconds, 2, 1);
    EXPECT_GT(visited.min.y, GridRoom::kFloor + 1.2F);
    EXPECT_GT(visited.max.x, GridRoom::kWall - 1.2F);
    EXPECT_LT(visited.min.x, 0);
    EXPECT_EQ(GridRoom::LimbHealth(), health);
  }
}

TEST(GridCharacters, TwoThatMeetTurnAwayFromEachOther) {
  GridRoom room;
  const auto left = room.AddWalker({-2, kStanding.y});
  const auto right = room.AddWalker({2, kStanding.y}, "robot");
  left->moveLeft = false;
  right->moveLeft = true;
  room.Wait(4);
  // The difference is signed, so two that walked through each other would come out negative and
  // fail.
  EXPECT_GT(HeadOf(right).x - HeadOf(left).x, 3);
}

TEST(GridCharacters, TheEditPhaseHoldsThemStillAndTheyGoOnWithoutAJump) {
  GridRoom room;
  const auto walker = room.AddWalker(kStanding);
  room.Wait(1);
  room.Edit();
  const Vec2 held = HeadOf(walker);
  room.Wait(10);
  EXPECT_EQ(HeadOf(walker), held);
  room.Play();
  for (int frame = 0; frame < 60; ++frame) {
    room.RunFrames(1);
    // Checked after each of the 60 frames, because a jolt left over from the 10 s hold could be
    // over by the last one.
    ASSERT_LT(walker->GetHeadPath()->Get<RigidBody>()->Velocity().Length(), 4);
  }
  EXPECT_GT(std::abs(HeadOf(walker).x - held.x), 0.4F);
}

TEST(GridCharacters, ABrokenTorsoKillsFreesThePlaceAndClearsTheCorpse) {
  GridRoom room;
  const auto walker = room.AddWalker(kStanding);
  walker->totalPaths[2]->object().Destroy();
  room.RunFrames(1);
  walker->Freeze();  // Skips the hand that is gone.
  // Kills the walker; its place in the character count must be free 1.1 s later, while the item
  // itself may take 5 s more to go.
  walker->bodys[0]->Remove();
  room.Wait(1.1F);
  EXPECT_FALSE(walker->isalive);
  EXPECT_EQ(SpawnItemController::Instance()->currentCharacter(), 0);
  room.Wait(5);
  EXPECT_FALSE(FindFirst<ItemSceneController>());
}

TEST(GridCharacters, OneShockStiffensForHalfASecondAndSkillsStopThemAll) {
  GridRoom room;
  const auto walker = room.AddWalker(kStanding);
  const auto wrist = walker->totalPaths[2]->Get<HingeJoint>();
  // Stiffness is read from the hinge: the wrist counts as stiff when its limits leave less than 5
  // between them.
  const auto isStiff = [&] { return wrist->Limits().upper - wrist->Limits().lower < 5; };
  walker->ElectricShock();
  room.Wait(0.4F);
  EXPECT_TRUE(isStiff());
  room.Wait(0.2F);
  // At 0.6 s the first shock has worn off, and this second one must not stiffen the wrist again.
  walker->ElectricShock();
  EXPECT_FALSE(isStiff());

  SpawnItemController::Instance()->CharacterFreeze();
  EXPECT_TRUE(isStiff());
  const auto robot = room.AddWalker({4, kStanding.y}, "robot");
  room.RunFrames(2);
  SpawnItemController::Instance()->CharacterSkeletonBody();
  room.Wait(3);
  EXPECT_FALSE(walker->canMove || robot->canMove);
  EXPECT_LT(HeadOf(robot).y, GridRoom::kFloor + 1) << "nothing holds it up";
}

TEST(GridCharacters, ADisabledOneHangsInTheAirAndGoesWithItsLastListedLimb) {
  GridRoom room;
  const auto walker = room.AddWalker({0, 1});
  walker->DisableRagdoll();
  room.Wait(1);
  EXPECT_GT(HeadOf(walker).y, 1);

  // Empties the list and keeps its old length, so AddPath has to rebuild it from nothing to the
  // same count.
  const size_t limbs = std::exchange(walker->totalPaths, {}).size();
  walker->AddPath();
  ASSERT_EQ(walker->totalPaths.size(), limbs);
  for (size_t left = limbs; left > 0; --left) {
    ASSERT_TRUE(walker);
    // The walker must still exist before each call and the item be gone after the last, so with 10
    // limbs the tenth call ends it and the ninth does not.
    walker->UpdatePath(walker->GetHeadPath());
    room.RunFrames(1);
  }
  EXPECT_FALSE(FindFirst<ItemSceneController>());
}

TEST(GridCharacters, AGrabLiftsOneAndEndsPlacing) {
  GridRoom room;
  const auto walker = room.AddWalker(kStanding);
  // With an item picked, a tap can place it; a press on the head must grab the walker instead,
  // which drops the action and leaves one item in the room.
  room.Pick("Dummy");
  room.Down(0, room.Screen(HeadOf(walker)));
  room.RunFrames(2);
  EXPECT_EQ(MainActionController::Instance()->GetCurrentAction(), ACTION::None);
  EXPECT_FALSE(walker->canMove);
  room.Glide(0, room.Screen({2, 1}), 1);
  room.Wait(0.5F);
  EXPECT_LT(Distance(HeadOf(walker), {2, 1}), 0.6F);
  room.Up(0);
  room.RunFrames(2);
  EXPECT_TRUE(walker->canMove);
  EXPECT_EQ(FindAll<ItemSceneController>().size(), 1U);
}

TEST(GridCharacters, EveryStickyBombThrowsBackTheWalkerThatSetsItOff) {
  GridRoom room;
  room.OwnEverything();
  for (const LevelItem& level : ItemHandle::Named("dynamite")->Levels) {
    room.Clear();
    const auto bomb = room.Place(level.itemLevelNamed, localization::bottom, 6);
    const auto walker = room.AddWalker({3, kStanding.y});
    walker->moveLeft = false;
    ASSERT_TRUE(room.WaitUntil([&] { return !bomb; }, 4)) << level.itemLevelNamed;
    const Vec2 before = HeadOf(walker);
    room.Wait(0.5F);
    // Walking at about 2 a second covers about 1 in this half second, so more than 1.2 takes a
    // push from the blast.
    EXPECT_GT(Distance(HeadOf(walker), before), 1.2F) << level.itemLevelNamed;
  }
}

/// A dummy that stands still, with the power panel open.
class GridPowers : public testing::Test {
 protected:
  GridPowers() {
    walker->canMove = false;
    room.Press("Powers");
  }
  void Hold(Vec2 point, float seconds) {
    room.Down(0, room.Screen(point));
    room.Wait(seconds);
    room.Up(0);
    room.RunFrames(2);
  }

  // Has to be declared before the walker, whose initializer uses it.
  GridRoom room;
  Ref<RagdollController> walker = room.AddWalker(kStanding);
};

TEST_F(GridPowers, GravityLiftsAndWindBlowsAway) {
  room.Press("Gravity");
  Hold({0, -1}, 1.5F);
  EXPECT_GT(HeadOf(walker).y, -2);
  room.Press("Wind");
  Hold(HeadOf(walker) + Vec2{1, 0}, 1);
  EXPECT_LT(HeadOf(walker).x, -3);
}

TEST_F(GridPowers, LightningCostsEachLimbItsDamageOnlyWhileChosen) {
  room.Press("Lightning");
  const int health = GridRoom::LimbHealth();
  room.TapAt({0.9F, -3.3F});
  // One strike takes 100 from each limb, so a body of 10 limbs would lose 1000. Pressing the
  // button again turns the power off, and the second tap must leave that sum as it was.
  EXPECT_EQ(health - GridRoom::LimbHealth(), 100 * std::ssize(walker->totalPaths));
  room.Press("Lightning");
  EXPECT_EQ(PowerManager::Instance()->currentNature, Natural::None);
  room.TapAt({0.9F, -3.3F});
  EXPECT_EQ(health - GridRoom::LimbHealth(), 100 * std::ssize(walker->totalPaths));
}

TEST_F(GridPowers, FireBurnsWhereItIsHeldAndNowhereElse) {
  room.Press("Fire");
  Hold({4, 0}, 0.5F);
  EXPECT_TRUE(walker->isalive);
  Hold(HeadOf(walker), 0.5F);
  EXPECT_FALSE(walker->isalive);
}

TEST_F(GridPowers, FireLightsItsFlameForTheWholeHoldButMovesItOnlyOnceTheLoopBurns) {
  room.Press("Fire");
  const Ref<Object> flame = FindFirst<FirePowerUpdater>()->fireTransform;
  const Vec2 elsewhere{-5, 1};
  // Touches a far spot for three frames only and returns where the flame was while lit, which
  // tells whether it followed the finger.
  const auto tap = [&] {
    room.Down(0, room.Screen(elsewhere));
    room.RunFrames(3);
    EXPECT_TRUE(flame->IsActive());
    const Vec2 lit = flame->Position();
    room.Up(0);
    room.RunFrames(2);
    EXPECT_FALSE(flame->IsActive());
    return lit;
  };

  const Vec2 resting = flame->Position();
  EXPECT_EQ(tap(), resting);
  EXPECT_FALSE(FindObject("FingerFire")) << "too short for the loop";

  const Vec2 aside{3, HeadOf(walker).y};
  Hold(aside, 0.5F);
  ASSERT_TRUE(FindObject("FingerFire"));
  EXPECT_LT(Distance(flame->Position(), aside), 0.05F);

  // The next short touch, wherever it is, burns what has come to stand where the flame was left.
  const auto newcomer = room.AddWalker({aside.x, kStanding.y});
  newcomer->canMove = false;
  // Half a second at the unlit flame's place must do no harm, so that the death below is the tap's
  // doing.
  room.Wait(0.5F);
  ASSERT_TRUE(newcomer->isalive);
  EXPECT_LT(Distance(tap(), aside), 0.05F);
  EXPECT_FALSE(newcomer->isalive);
  EXPECT_TRUE(walker->isalive);
}

TEST_F(GridPowers, WaterRisesWithItsSliderAndSlowsAWalker) {
  room.Press("Water");
  room.Press("WaterLevel");  // In its middle.
  room.Wait(3);
  EXPECT_TRUE(walker->isWaterEnter);
  EXPECT_EQ(walker->currentForce, 5);
  room.TapAt({-5, 2});
  EXPECT_EQ(MainActionController::Instance()->GetCurrentAction(), ACTION::None);
  // With the slider almost at its lower end the water must let go of the walker, whose force then
  // returns to its default.
  PowerManager::Instance()->waterLevel->SetValue(0.05F);
  room.RunFrames(2);
  EXPECT_EQ(walker->currentForce, walker->ForceDefaut);
}

}  // namespace
