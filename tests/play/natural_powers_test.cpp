/*
 * Plays the natural powers through on-screen buttons and touches, then checks what they do to
 * bodies, water and the selected mode. The parameterised fixture runs its tests in both the Plovik
 * and the Kelmar scene with a ragdoll belonging to that scene, while the plain tests at the end
 * cover behaviour of a single scene. A typical test picks a power with Choose, touches the room in
 * world coordinates, lets game time pass and reads the outcome from the ragdoll's
 * BodyTextureHandle components, the current NaturalPowers or the global water and sound queries.
 */
#include "machines/natural_powers.h"

#include "body/body_texture_handle.h"
#include "body/breakable.h"
#include "controls/grab_tool.h"
#include "controls/plovik/main_action_controller.h"
#include "core/water.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/line_renderer.h"
#include "engine/ui/slider.h"
#include "fighters/ragdoll.h"
#include "machines/kelmar/natural_controller.h"
#include "support/limbs.h"
#include "support/sandbox.h"

using namespace engine;

namespace {

Ref<machines::NaturalPowers> Powers() { return machines::NaturalPowers::Current(); }

// The Powers button is pressed only while the panel is closed, so a later call goes straight to
// the power's own button. Choosing the same power twice therefore presses that button twice, which
// the lightning test uses to put it away.
void Choose(Sandbox& game, const std::string& power) {
  if (!Powers()->naturalPanel->IsActive()) game.Press("Powers");
  game.Press("Power " + power);
}

bool IsBurning(const body::BodyTextureHandle* skin) { return skin->isFiring; }
bool IsFrozen(const body::BodyTextureHandle* skin) { return skin->IsFrozen(); }
// One matching part anywhere in the tree is enough, so expecting false claims that no part at all
// is affected.
bool Any(const Object* ragdoll, bool (*test)(const body::BodyTextureHandle*)) {
  return std::ranges::any_of(ragdoll->GetAllInTree<body::BodyTextureHandle>(), test);
}

class NaturalPowersPlay : public testing::TestWithParam<TestScene> {
 protected:
  Ref<Object> Victim(float x) {
    return Stand(game, GetParam() == kPlovik ? "plovik/ragdolls/dummy" : "kelmar/ragdolls/human", x);
  }

  Sandbox game{GetParam()};
};

TEST_P(NaturalPowersPlay, FireAndIceWorkAgainOnASecondHold) {
  // x lives outside the inner loop and carries over from one power to the next: fire is held at -4
  // and -1, ice at 2 and 5.
  for (float x = -4; const auto& [power, effect] : {std::pair{"Fire", &IsBurning}, std::pair{"Ice", &IsFrozen}}) {
    Choose(game, power);
    for (int hold = 0; hold < 2; ++hold, x += 3) {
      const auto victim = Victim(x);
      game.Down(0, game.Screen({6, 5}));
      game.Wait(0.6F);  // Past the first puffs, so that it is the loop which arrives.
      // Ends 0.6 beside the victim, since in Kelmar a touch on the body itself would grab it
      // instead of wielding the power.
      game.DragTo({x + 0.6F, 1.5}, 0.4F);
      EXPECT_TRUE(game.WaitUntil([&] { return Any(victim, effect); }, 1)) << power << " " << hold;
      game.Release();
      victim->Destroy();
    }
  }
}

TEST_P(NaturalPowersPlay, GravityPullsAndWindPushes) {
  // The sense folds both directions into one comparison. The touch is at x = 3, so gravity must
  // bring the head beyond 1, while wind must send it below -1: a head at -1.4 gives 1.4, which
  // passes.
  for (const auto& [power, sense] : {std::pair{"Gravity", 1}, std::pair{"Wind", -1}}) {
    const auto victim = Victim(0);
    Choose(game, power);
    game.Down(0, game.Screen({3, 2}));
    game.Wait(0.6F);
    game.Release();
    EXPECT_GT(LimbOf(victim, "head")->Position().x * sense, 1) << power;
    victim->Destroy();
  }
}

TEST_P(NaturalPowersPlay, LightningBurnsOnlyWhatIsNearAndASecondPressPutsItAway) {
  const auto near = Victim(0);
  const auto far = Victim(5);
  Choose(game, "Lightning");
  // The strike lands 1.6 from the near victim and 3.4 from the far one.
  game.TapAt({1.6, 1.5});
  EXPECT_TRUE(Any(near, IsBurning));
  EXPECT_FALSE(near->Get<fighters::Ragdoll>()->isAlive);
  EXPECT_FALSE(Any(far, IsBurning));

  Choose(game, "Lightning");
  EXPECT_EQ(Powers()->currentNature, Natural::None);
}

TEST_P(NaturalPowersPlay, WaterRisesWithTheSliderFloatsBodiesAndPutsOutFire) {
  const auto victim = Victim(3);
  const auto leg = LimbOf(victim, "leftLeg");
  leg->AffectHot();
  // Makes sure the fire has caught, otherwise its absence after the flood would prove nothing.
  ASSERT_TRUE(Any(victim, IsBurning));
  Choose(game, "Water");
  // Pressing the slider also sets its value; the two probes below place the surface between 4.9
  // and 5.1.
  game.Press("WaterLevel");
  EXPECT_TRUE(core::IsInsideWater({0, 4.9}));
  EXPECT_FALSE(core::IsInsideWater({0, 5.1}));
  EXPECT_FALSE(Any(victim, IsBurning));
  EXPECT_GT(TimesPlayed("world/splash"), 0);
  EXPECT_TRUE(game.WaitUntil([&] { return leg->Position().y > 3; }, 4));

  // This tap ends the power and hides the slider, but the water stays for the steps that follow.
  game.TapAt({-3, 1});
  EXPECT_EQ(Powers()->currentNature, Natural::None);
  EXPECT_FALSE(Powers()->waterLevel->object().IsActive());

  // The finger reaches through the water to what is in it.
  EXPECT_TRUE(game.Place("Crate", {-5, 2}));
  game.Grab(leg->Position());
  const auto held = controls::GrabTool::Current()->holdingObject;
  ASSERT_TRUE(held);
  // Any direct child of the victim will do, as another limb may float in front of the leg.
  EXPECT_EQ(held->object().Parent(), victim) << held->object().name;
  game.Release();
  // Setting the value still moves the water although the slider was hidden above.
  Powers()->waterLevel->SetValue(0.05F);
  EXPECT_FALSE(core::IsInsideWater({0, 0.2}));
}

TEST_P(NaturalPowersPlay, TheLaserTakesOffForearmsAndSplitsASword) {
  const auto victim = Victim(0);
  const auto sword = game.Spawn(GetParam() == kPlovik ? "plovik/melee/sword" : "kelmar/melee/sword", {2, 0.5}, 90);
  // Kinematic, so that the sword neither falls nor drifts out of the beam's path before the sweep.
  sword->Get<RigidBody>()->SetKinematic(true);
  const Ref<body::Limb> forearms[] = {LimbOf(victim, "leftHand"), LimbOf(victim, "rightHand")};
  Choose(game, "Laser");

  game.Down(0, game.Screen({5, 4}));
  game.RunFrames(1);
  game.Release();
  // Leaves time for a delayed arming to show itself after the finger has gone.
  game.Wait(0.4F);
  EXPECT_FALSE(Powers()->laserArm->IsEnabled()) << "a brief touch must not leave the laser armed";

  // One level sweep from -3 to 4 crosses the victim at 0 and then the sword at 2.
  const float height = forearms[0]->Position().y;
  game.Grab({-3, height});
  game.DragTo({4, height}, 0.1F);
  EXPECT_TRUE(Powers()->laserArm->IsEnabled());
  game.Release();
  for (const auto& forearm : forearms) EXPECT_FALSE(IsJointed(forearm));
  EXPECT_FALSE(sword);
  EXPECT_EQ(FindAll<body::Breakable>().size(), 2U) << "the sword's halves";
}

TEST_P(NaturalPowersPlay, PickingAnItemPutsThePowerAway) {
  Choose(game, "Fire");
  game.Pick("Crate");
  EXPECT_EQ(Powers()->currentNature, Natural::None);
}

INSTANTIATE_TEST_SUITE_P(Sets, NaturalPowersPlay, testing::Values(kPlovik, kKelmar));

// The victim stands at -6 and the swipe runs from 0 to 7, away from it, so only the blast can set
// it alight. Holding still beforehand must leave it unburnt.
TEST(KelmarPowers, AFastSwipeOfFireBlastsOnce) {
  Sandbox game(kKelmar);
  const auto victim = Stand(game, "kelmar/ragdolls/human", -6);
  Choose(game, "Fire");
  game.Down(0, game.Screen({0, 5}));
  game.Wait(0.7F);
  EXPECT_FALSE(Any(victim, IsBurning));
  game.DragTo({7, 5}, 0.08F);
  EXPECT_TRUE(Any(victim, IsBurning));
  EXPECT_EQ(TimesPlayed("blasts/big"), 1);
}

TEST(KelmarPowers, ATouchBesideABodyWieldsThePowerAndOneOnItGrabs) {
  Sandbox game(kKelmar);
  const auto victim = Stand(game, "kelmar/ragdolls/human", 0);
  Choose(game, "Fire");
  game.Grab(LimbOf(victim, "head")->Position());
  EXPECT_TRUE(controls::GrabTool::Current()->holding);
  game.Release();
  EXPECT_FALSE(Any(victim, IsBurning));

  game.Grab(LimbOf(victim, "head")->Position() + Vec2{0.6, 0});
  EXPECT_TRUE(game.WaitUntil([&] { return Any(victim, IsBurning); }, 1));
}

TEST(KelmarPowers, AFishBringsUpTheWaterSlider) {
  Sandbox game(kKelmar);
  // Reports a fish directly, without choosing a power; the two frames let the slider appear before
  // it is pressed.
  Kelmar::NaturalController::Instance()->OnSpawnFish();
  game.RunFrames(2);
  game.Press("WaterLevel");
  EXPECT_TRUE(core::IsInsideWater({0, 1}));
}

TEST(PlovikPowers, ATapWithoutAPowerLeavesTheMode) {
  Sandbox game(kPlovik);
  game.Press("Powers");
  game.TapAt({3, 2});
  EXPECT_EQ(Plovik::MainActionController::Instance()->currentAction, Plovik::ACTION::CameraController);
  EXPECT_FALSE(Powers()->naturalPanel->IsActive());
}

}  // namespace
