/*
 * Mounts guns or spawns their shots in a grid room and checks timing, choice of target and harm.
 * The fixture supplies the targets: Stander a whole victim, LooseLimb a single limb, and Lost
 * tells how much a limb has lost. Tests set the guns' public fields to force a case, then poll
 * with WaitUntil under a time limit. References turn null when their object goes, and many tests
 * use that as the sign that a gun, shot or limb has left.
 */
#include "body/grid/body_path.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/guns/black_hold_gun.h"
#include "gridsandbox/guns/crossbow_arrows.h"
#include "gridsandbox/guns/dragon_tiny.h"
#include "gridsandbox/guns/lazer_beam.h"
#include "gridsandbox/guns/lazer_guns.h"
#include "gridsandbox/guns/machine_guns.h"
#include "gridsandbox/guns/spray_guns.h"
#include "support/grid_victims.h"

using namespace engine;

namespace {

using GridGuns = GridVictims;

TEST_F(GridGuns, AMachineGunOfThreeShotsArmsFiresThemASecondApartAndLeaves) {
  Stander(3);
  const auto gun = Mount<MachineGunController>("Machine Gun");
  const double placedAt = Now();
  // Enough for three shots, at 10 a shot.
  gun->health = 30;
  gun->attackDuration = 1;
  gun->shotPoint->SetLocalAngle(90);  // It misses, so that its target stays in range.
  ASSERT_TRUE(room.WaitUntil([&] { return gun->isReady; }, 5));
  EXPECT_NEAR(Now() - placedAt, 3.5, 0.15);

  std::vector<double> shots;
  int lastBullet = 0;
  const auto isGone = [&] {
    // Runs at each poll. The exchange stores the bullet's id and returns the one before, so a
    // bullet seen in several polls counts once: ids 7, 7, 9 make two shots.
    if (const auto bullet = FindFirst<MachineBullet>();
        bullet && std::exchange(lastBullet, bullet->Id()) != bullet->Id())
      shots.push_back(Now());
    return !gun;
  };
  ASSERT_TRUE(room.WaitUntil(isGone, 10));
  ASSERT_EQ(shots.size(), 3U);
  EXPECT_NEAR(shots[1] - shots[0], 1, 0.04);
  EXPECT_NEAR(shots[2] - shots[1], 1, 0.04);
  EXPECT_NEAR(Now() - shots[2], 4, 0.15);
}

TEST_F(GridGuns, AGunWaitsInTheEditPhasePrefersTheLivingAndDropsWhatLeavesItsRange) {
  const auto corpse = Stander(2);
  const auto living = Stander(-4);
  room.Edit();
  const auto gun = Mount<RangedWallController>("Crossbow");
  // Longer than the 3.5 seconds in which the machine gun above gets ready, so a gun that armed
  // while editing would show it.
  room.Wait(4);
  EXPECT_FALSE(gun->isReady);

  room.Play();
  corpse->Dead();
  ASSERT_TRUE(room.WaitUntil([&] { return gun->currentTarget != nullptr; }, 4));
  EXPECT_EQ(gun->currentTarget->m_controller, living);
  // Shrinks the range under a target already held, which must be dropped within one frame.
  gun->attackRange = 0.5F;
  room.RunFrames(1);
  EXPECT_FALSE(gun->currentTarget);
}

TEST_F(GridGuns, ABulletHurtsThreeLimbsEvenWhenItEntersMoreAtOnce) {
  std::vector<Ref<BodyPath>> limbs;
  for (int i = 0; i < 5; ++i) limbs.push_back(LooseLimb({0, 0}));
  room.Spawn("grid/guns/bullet", {0, 0})->Get<Bullet>()->Setup(20, 0);
  room.Wait(0.1F);
  // Counts limbs that lost exactly 20, so one hit twice, at 40, would not count either.
  EXPECT_EQ(std::ranges::count_if(limbs, [](const auto& limb) { return Lost(*limb) == 20; }), 3);
  EXPECT_FALSE(FindFirst<MachineBullet>());
}

TEST_F(GridGuns, ANailPinsTheLimbThatItIsInsideUntilItGoes) {
  const auto limb = LooseLimb({0, GridRoom::kFloor + 0.25F});
  const auto nail = room.Spawn("grid/guns/nail", {0, -3}, -90);
  nail->Get<RigidBody>()->SetVelocity({0, -8});
  nail->Get<CrossbowArrow2>()->Setup(100, 0);
  ASSERT_TRUE(room.WaitUntil([&] { return nail->Get<CrossbowArrow2>()->hasPin; }, 1));
  EXPECT_EQ(Lost(*limb), 100);
  ASSERT_TRUE(limb->Get<HingeJoint>());
  EXPECT_EQ(limb->Get<HingeJoint>()->ConnectedBody(), nail->Get<RigidBody>());
  nail->Destroy();
  // The joint sits on the limb, not on the nail, so it has to be removed when the nail goes. Two
  // frames allow for that.
  room.RunFrames(2);
  EXPECT_FALSE(limb->Get<HingeJoint>());
}

TEST_F(GridGuns, TheLaserBouncesTwiceAndHurtsThroughWalls) {
  const auto gun = Mount<LazerGun>("Laser");
  room.Wait(2.2F);
  const auto behindTheCeiling = LooseLimb({gun->Position().x, 13});
  gun->armPoint->SetAngle(90);
  gun->Active();
  // The first beam and one for each bounce. No frame runs after Active(), so the beams and the
  // harm must both come within that call.
  EXPECT_EQ(FindAll<lazerBeam>().size(), 3U);
  EXPECT_GT(Lost(*behindTheCeiling), 0);
  room.Wait(0.3F);
  EXPECT_FALSE(FindFirst<lazerBeam>());
}

TEST_F(GridGuns, ABlackHoleTearsOffWhatItPassesAndCrushesItOnLanding) {
  const auto head = Stander(0)->GetHeadPath();
  const auto ball = room.Spawn("grid/guns/black_hole", head->Position() + kUp);
  ball->Get<BlackHoleBall>()->damage = 3000;
  ball->Get<RigidBody>()->SetVelocity({0, -4});
  // At 4 units a second the ball covers about 1.2 units in this time, enough to reach the head
  // from just above it.
  ASSERT_TRUE(room.WaitUntil([&] { return !head->lifeJoint; }, 0.3F));
  ASSERT_TRUE(room.WaitUntil([&] { return !ball; }, 1));
  EXPECT_GE(Lost(*head), 3000);
  // Under twice the ball's damage, so the crush lands once. The gap above 3000 leaves room for
  // other harm.
  EXPECT_LT(Lost(*head), 6000);
}

TEST_F(GridGuns, BiohazardSwellsALimbFivefoldInFiveSecondsAndBurstsIt) {
  const auto victim = Stander(2.5F);
  Mount<AxitGun>("Biohazard Gun");
  Ref<BodyPath> swelling;
  const auto hasBegun = [&] {
    for (const auto& limb : victim->GetAllPath()) {
      if (limb->object().LocalScale().x > 1) swelling = limb;
    }
    return swelling != nullptr;
  };
  ASSERT_TRUE(room.WaitUntil(hasBegun, 6));
  const double begunAt = Now();
  float size = 0;
  const auto hasBurst = [&] {
    // Kept at every poll, since the limb and its scale are gone once it bursts.
    if (swelling) size = swelling->object().LocalScale().x;
    return !swelling;
  };
  ASSERT_TRUE(room.WaitUntil(hasBurst, 6));
  EXPECT_NEAR(Now() - begunAt, 5, 0.1);
  EXPECT_NEAR(size, 5, 0.05);
}

TEST_F(GridGuns, TheToyDragonBreathesAtOnceAndStopsWithoutATarget) {
  const auto victim = Stander(2);
  const auto toy = Mount<FlameThrowner>("Toy Dragon");
  EXPECT_TRUE(room.WaitUntil([&] { return !victim->isalive; }, 1));
  // The victim is dead by now but still a target. Only its removal below stops the fire.
  EXPECT_TRUE(toy->fireEffect->IsEmitting());
  grid::RemovePlacedItem(*victim);
  room.Wait(0.1F);
  EXPECT_FALSE(toy->fireEffect->IsEmitting());
}

TEST_F(GridGuns, ASprayerDoesNotSpitAtALimbThatOnlyGrazesItsRange) {
  const auto dragon = Mount<DragonToyontroller>("Toy Dragon");
  // The limb's centre lies 0.05 beyond the range while its edge reaches in, so the range must be
  // measured to the centre.
  LooseLimb(dragon->Position() + kUp * (dragon->attackRange + 0.05F));
  EXPECT_FALSE(room.WaitUntil([&] { return dragon->fireEffect->IsEmitting(); }, 0.5F));
}

TEST_F(GridGuns, SprayersOnTheCeilingReachAWalker) {
  for (const char* name : {"Flame Gun", "Acid Gun", "Biohazard Gun"}) {
    room.Place(name, localization::top);
    const auto head = Stander(0.5F)->GetHeadPath();
    // Biohazard swells a limb before it harms it, so growth counts as reaching the head too.
    EXPECT_TRUE(room.WaitUntil([&] { return Lost(*head) > 0 || head->object().LocalScale().x > 1; }, 6)) << name;
    room.Clear();
  }
}

TEST_F(GridGuns, TheTinyDragonIgnoresATouchAndLeavesItsPerchAfterThreeSeconds) {
  Stander(3);
  const auto perch = Mount<DragonTinyController>("Tiny Dragon");
  // Held apart from the perch, because the dragon outlives it and its speed is read at the end.
  const auto dragon = perch->currentDragon;
  const auto toucher = LooseLimb(dragon->Position());
  room.Wait(0.5F);
  EXPECT_FALSE(toucher->Get<DistanceJoint>());
  toucher->object().Destroy();
  // With the 0.5 above this makes 2.8 seconds, when the perch must still stand. It must be gone by
  // 3.2, which brackets the three seconds.
  room.Wait(2.3F);
  ASSERT_TRUE(perch);
  ASSERT_TRUE(room.WaitUntil([&] { return !perch; }, 0.4F));
  room.RunFrames(2);
  EXPECT_GT(dragon->Get<RigidBody>()->Velocity().x, 4);
}

}  // namespace
