/*
 * Mounts each trap in the grid room, brings victims or loose limbs to it and checks when it
 * strikes, what it costs and what it leaves behind. Health is the trap's budget: a use takes 10
 * from it, so most tests read timing and trigger rules from that number. Many waits come in pairs
 * just before and just after a deadline, which pins down when something happens. Setting the
 * health low brings the trap's last use within reach of a short test.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "gridsandbox/traps/chairs.h"
#include "gridsandbox/traps/guilottine_contrller.h"
#include "gridsandbox/traps/mornign_start_controller_level2.h"
#include "gridsandbox/traps/morningstar_controller.h"
#include "gridsandbox/traps/saw_blade_controller.h"
#include "gridsandbox/traps/spherical_ship.h"
#include "gridsandbox/traps/spike_trap_controller.h"
#include "gridsandbox/traps/spring_board.h"
#include "support/grid_victims.h"

using namespace engine;

namespace {

class GridTraps : public GridVictims {
 protected:
  /// Waits until its bay has brought it out.
  template <class Actor>
  Ref<Actor> MountAndWait(const std::string& level) {
    // Mount returns at once, with the trap still on its way. The 2.1 seconds let it arrive, so
    // that limbs are laid on a trap in its working position.
    const auto actor = Mount<Actor>(level);
    room.Wait(2.1F);
    return actor;
  }

  /// Lays that many limbs above one another on a trap, and lets it notice them.
  std::vector<Ref<BodyPath>> Load(const ItemController& trap, int count, float lowest = 0.15F) {
    std::vector<Ref<BodyPath>> limbs;
    // Limbs sit 0.22 apart: four from 0.4 upward lie at 0.4, 0.62, 0.84 and 1.06. A later call
    // must start higher than the last limb to avoid overlapping it.
    for (int i = 0; i < count; ++i) limbs.push_back(LooseLimb(trap.Position() + Vec2(0, lowest + 0.22 * i)));
    room.RunFrames(3);
    return limbs;
  }
};

TEST_F(GridTraps, TheElectricChairCatchesStrapsAndShocksAWalker) {
  const auto chair = Mount<ElictricChair>("Electric Chair");
  const int budget = chair->health;
  chair->OnPointerDown();
  EXPECT_EQ(chair->health, budget) << "an empty chair spends nothing";

  const auto walker = Walker(2);
  // Time is counted from the catch. The following checks fall at 3.3 and 3.7 seconds, on either
  // side of the first shock at 1.5 + 2 = 3.5.
  ASSERT_TRUE(room.WaitUntil([&] { return chair->IsGim; }, 6));
  room.Wait(3.3F);
  const auto& limbs = walker->GetAllPath();
  EXPECT_LT(Distance(limbs[0]->Position(), chair->Gim->Position()), 0.1F);
  EXPECT_LT(Distance(limbs[2]->Position(), chair->GimLeftHand->Position()), 0.1F);
  EXPECT_LT(Distance(limbs[4]->Position(), chair->GimRightHand->Position()), 0.1F);
  EXPECT_EQ(chair->health, budget) << "the helmet takes 1.5 seconds, and the period 2";
  room.Wait(0.4F);
  EXPECT_EQ(chair->health, budget - 10);
  // The shock reaches the whole body, not just the strapped limbs.
  for (const auto& limb : limbs) EXPECT_GE(Lost(*limb), chair->min_damage);

  // Only 0.2 seconds after the first shock, with a period of 2, so the second payment can come
  // from nothing but this press.
  room.Tap(room.Screen(chair->Position() + kUp));
  EXPECT_EQ(chair->health, budget - 20) << "a press shocks at once";
}

TEST_F(GridTraps, SeatsLetTheHeadlessPassAndOutliveAVictimThatVanishes) {
  for (const char* level : {"Maiden Chair", "Garrote", "Electric Chair"}) {
    SCOPED_TRACE(level);
    const auto seat = Mount<grid::SeatTrap>(level);
    // Small enough for the seat to use up and disappear within the ten seconds allowed below.
    seat->health = 20;
    const auto headless = Stander(3);
    headless->GetHeadPath()->object().Destroy();
    // Lets the removal of the head take effect before the body is moved onto the seat.
    room.RunFrames(1);
    headless->object().Translate({-3, 0});
    room.Wait(0.3F);
    EXPECT_FALSE(seat->IsGim);
    grid::RemovePlacedItem(*headless);

    const auto victim = Walker(2);
    // The victim also lacks a limb, so the seat has to catch it with a gap among the parts it
    // works on.
    victim->GetAllPath()[2]->object().Destroy();
    ASSERT_TRUE(room.WaitUntil([&] { return seat->IsGim; }, 6));
    // Taken away while seated. The seat must still finish its run and remove itself without a
    // victim.
    grid::RemovePlacedItem(*victim);
    EXPECT_TRUE(room.WaitUntil([&] { return !seat; }, 10));
    room.Clear();
  }
}

TEST_F(GridTraps, TheShipTakesAWalkerApartAndPaysForItSixSecondsAfterTheCatch) {
  const auto ship = MountAndWait<SphericalShip>("Sphere Ship");
  const int budget = ship->health;
  const auto limbs = Walker(2.5F)->GetAllPath();
  ASSERT_TRUE(room.WaitUntil([&] { return !ship->BodyPaths.empty(); }, 6));
  // Goes 0.3 seconds after the catch, so the ship loses one of its limbs while it is already at
  // work.
  limbs[2]->object().Destroy(0.3F);
  room.Wait(3.9F);
  EXPECT_TRUE(limbs[0]->lifeJoint);
  // That is 5.8 seconds after the catch: the body has come apart, but the payment is still to
  // come. The next wait passes the six-second mark.
  room.Wait(1.9F);
  EXPECT_FALSE(limbs[0]->lifeJoint);
  EXPECT_EQ(ship->health, budget);
  room.Wait(0.3F);
  EXPECT_EQ(ship->health, budget - 10);
}

TEST_F(GridTraps, TheGuillotineDropsOnceForAFifthLimbAndItsLastDropIsHarmless) {
  const auto guillotine = MountAndWait<GuilottineContrller>("Guillotine");
  // Enough for two drops: the first must hurt, the second is the last.
  guillotine->health = 20;
  const auto four = Load(*guillotine, 4, 0.4F);
  EXPECT_EQ(guillotine->health, 20);
  // Put above the other four, which reach up to 1.06, to make the fifth. The health of 10
  // afterwards shows a single drop, though the limbs stay in place for half a second.
  Load(*guillotine, 1, 1.5F);
  room.Wait(0.5F);
  EXPECT_EQ(guillotine->health, 10);
  EXPECT_GT(Lost(*four.front()), 0);

  // Clears the old limbs away, so that the next count starts from none and the damage read later
  // belongs to fresh ones.
  for (const auto& limb : FindAll<BodyPath>()) limb->object().Destroy();
  room.Wait(1);
  const auto spared = Load(*guillotine, 5, 0.4F);
  room.Wait(0.5F);
  EXPECT_EQ(guillotine->health, 0);
  // The last drop is paid for, as the health of 0 shows, but takes nothing from the limbs.
  for (const auto& limb : spared) EXPECT_EQ(Lost(*limb), 0);
}

TEST_F(GridTraps, TheSpringBoardNeedsThreeLimbsAtFirstAndThenOneEachTimeItsCountdownEnds) {
  const auto board = MountAndWait<SpringBoard>("Spring Board");
  board->duration = 8 * kFrameSeconds;
  // Without a push the limbs stay on the board, and their number changes only when the test
  // changes it.
  board->pushForce = 0;
  const int budget = board->health;
  const auto two = Load(*board, 2);
  EXPECT_EQ(board->health, budget);
  Load(*board, 1, 0.7F).front()->object().Destroy();
  // Leaves a single limb, too few to set off the board at first but enough from now on.
  two.back()->object().Destroy();
  EXPECT_EQ(board->health, budget - 10);
  board->duration = kFrameSeconds;  // This one runs down to exactly nothing.
  // Ten frames outlast what remains of the eight-frame countdown and leave room for the short
  // ones, so one limb must cause at least two more payments of 10.
  room.RunFrames(10);
  EXPECT_LE(board->health, budget - 30);
}

TEST_F(GridTraps, ASpikeGivesALimbItsOwnDragBackHoweverItEnds) {
  // The first ending needs no action, as the spikes go back by themselves; the other two cut the
  // trap short while it holds the limb.
  for (const std::string ending : {"retracts", "is spent", "is removed"}) {
    SCOPED_TRACE(ending);
    const auto trap = MountAndWait<SpikeTrapController>("Spike Strip");
    const auto body = LooseLimb(trap->Position() + Vec2(0.14, 0.4))->Get<RigidBody>();
    // A huge drag is how the spike holds its limb. The limb's own value is 1, and exactly that has
    // to come back.
    ASSERT_TRUE(room.WaitUntil([&] { return body->Drag() > 1000; }, 0.5F));
    if (ending == "is spent") trap->health = 0;
    if (ending == "is removed") grid::RemovePlacedItem(*trap);
    EXPECT_TRUE(room.WaitUntil([&] { return body->Drag() == 1; }, 1.2F));
    body->object().Destroy();
    room.Clear();
  }
}

TEST_F(GridTraps, TheSnatchingStarPinsALimbForASecondAndOnlyOnce) {
  const auto star = MountAndWait<MornignStartControllerLevel2>("Snatching Star");
  const int budget = star->health;
  const auto victim = Stander(3);
  victim->object().Translate({-3, 0});
  const auto head = victim->GetHeadPath();
  // The star pins a limb with a fixed joint, so the joint's presence tells whether the head is
  // held.
  ASSERT_TRUE(room.WaitUntil([&] { return head->Get<FixedJoint>() != nullptr; }, 0.2F));
  room.Wait(1.1F);
  EXPECT_FALSE(head->Get<FixedJoint>());
  // A payment of 20 means that the star has struck again, and this time no joint may appear.
  ASSERT_TRUE(room.WaitUntil([&] { return star->health == budget - 20; }, 3));
  EXPECT_FALSE(head->Get<FixedJoint>());
}

TEST_F(GridTraps, OnePlacedInTheEditPhaseIsAFaintPreviewUntilPlayBringsItOut) {
  room.Edit();
  const auto picture = Mount<SawBladeController>("Buzz Saw")->Get<SpriteRenderer>();
  room.Wait(0.2F);
  EXPECT_LT(picture->color.a, 1);
  room.Play();
  // Read before any further wait: on Play the saw starts from below the floor and then rises into
  // place.
  EXPECT_LT(picture->Position().y, GridRoom::kFloor - 1);
  room.Wait(2.1F);
  EXPECT_EQ(picture->color.a, 1);
  EXPECT_NEAR(picture->Position().y, GridRoom::kFloor, 0.05F);
}

TEST_F(GridTraps, TheSawPaysToStartAndStopsItsMotorWhenSpent) {
  const auto saw = Mount<SawBladeController>("Buzz Saw");
  // The first payment is due on starting, before any time has passed.
  EXPECT_EQ(saw->health, GridRoom::Level("Buzz Saw").Data().Localizations.front().health - 10);
  // Leaves one more payment. It falls due between 4.8 and 5.1 seconds, and up to then the blade
  // must keep its full speed.
  saw->health = 10;
  room.Wait(4.8F);
  EXPECT_NEAR(saw->join->ConnectedBody()->AngularVelocity(), saw->speed, 50);
  room.Wait(0.3F);
  EXPECT_FALSE(saw->join->UsesMotor());
}

TEST_F(GridTraps, PausingDoesNotMakeTheTwinStarsChainsMoveFaster) {
  const auto stars = Mount<MorningstarController>("Twin Stars");
  // Each return to play could start the chains' movement once more. If these runs piled up, the
  // chains would move several times too fast.
  for (int i = 0; i < 3; ++i) {
    room.Edit();
    room.Play();
  }
  const auto chain = stars->joins.front();
  float longest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const float before = chain->Distance();
    room.RunFrames(1);
    // Allows one unit per second, with one percent for rounding.
    ASSERT_LE(std::abs(chain->Distance() - before), kFrameSeconds * 1.01F);
    longest = std::max(longest, chain->Distance());
  }
  // Guards against a chain that stands still, which would pass the speed check on every frame.
  EXPECT_GE(longest, stars->minLong);
}

TEST_F(GridTraps, AHitPartThatChecksForceSparesASlowLimb) {
  room.Build(R"({"layer": 20, "components": {"BoxCollider": {"size": [1, 4]},
      "MeleAttack": {"Dame": 30, "CheckForce": true, "ForceCheck": 50}}})");
  for (const auto& [speed, damage] : {std::pair(20, 0), std::pair(30, 30)}) {
    // The integer division gives a height of 0 for the slow limb and 1 for the fast one, so the
    // second does not run into the first, which is still there.
    const auto limb = LooseLimb({-1, damage / 30});
    limb->Get<RigidBody>()->SetVelocity({speed, 0});
    room.Wait(0.2F);
    EXPECT_EQ(Lost(*limb), damage) << speed;
  }
}

}  // namespace
