/*
 * Puts the shipped ragdolls through standing, grabbing, walking and a falling sword, then tests a
 * kicking tap and a sword swung by a finger. The fixture derives the scene from the start of the
 * template's path and stands the ragdoll there. Tests measure it against the head height recorded
 * at that moment, and branch where the two families are steered or recover differently.
 */
#include "controls/item_bar.h"
#include "engine/physics/rigid_body.h"
#include "fighters/balance_motor.h"
#include "fighters/kelmar/ragdoll_controller.h"
#include "support/limbs.h"
#include "support/sandbox.h"

using engine::Vec2;
using fighters::Ragdoll;

namespace {

/// Steers toward a side, as the fighting states do.
class Marching : public fighters::RagdollControllerState {
 public:
  explicit Marching(int direction) : direction_(direction) {}
  void UpdateState(Ragdoll& ragdoll) override {
    ragdoll.SetDirection(direction_);
    ragdoll.moveRight = direction_ > 0;
    ragdoll.moveLeft = direction_ < 0;
  }

 private:
  int direction_;
};

class Ragdolls : public testing::TestWithParam<std::string> {
 protected:
  bool IsPlovik() const { return GetParam().starts_with("plovik"); }
  Vec2 Head() const { return ragdoll->Head()->Position(); }
  bool IsUpright() const { return std::abs(Head().y - height) < 0.1F && std::abs(ragdoll->Head()->Angle()) < 10; }

  // The order of these members matters: the ragdoll needs the running game, and the height is read
  // from the ragdoll's head.
  Sandbox game{IsPlovik() ? kPlovik : kKelmar};
  engine::Ref<Ragdoll> ragdoll = Stand(game, GetParam())->Get<Ragdoll>();
  float height = Head().y;
};

TEST_P(Ragdolls, StandGoLimpWhenGrabbedAndGetUpWhenLetGo) {
  game.Wait(10);
  EXPECT_TRUE(IsUpright());
  EXPECT_NEAR(Head().x, 0, 0.2);

  game.Grab(Head());
  game.DragTo({2, 0.5}, 1);
  game.Wait(1);
  EXPECT_LT(Head().y, 0.7);
  const auto motor = ragdoll->Head()->Get<fighters::BalanceMotor>();
  EXPECT_EQ(motor->currentBalanceForce, 0);

  game.Release();
  game.Wait(0.3F);
  // Shortly after the release a Plovik motor is back to about a tenth of its full force, while a
  // Kelmar motor already has all of it.
  EXPECT_NEAR(motor->currentBalanceForce / motor->balanceForce, IsPlovik() ? 0.1 : 1, 0.02);
  game.Wait(3);
  EXPECT_TRUE(IsUpright());
}

TEST_P(Ragdolls, WalkBothWaysAndStayOnTheirFeet) {
  constexpr float kSeconds = 5;
  for (const int direction : {1, -1}) {
    const float start = Head().x;
    float lowest = height;
    if (IsPlovik()) ragdoll->ChangeState(std::make_shared<Marching>(direction));
    // The condition never holds, so this runs for the full five seconds and serves as a hook to
    // steer and to record the lowest head position. Plovik ragdolls are steered by their state
    // instead.
    game.WaitUntil(
        [&] {
          if (!IsPlovik()) ragdoll.As<Kelmar::RagdollController>()->Move({direction, 0});
          lowest = std::min(lowest, Head().y);
          return false;
        },
        kSeconds);
    // Signed average speed, accepted from 1 to 4: walking left from 0 to -10 gives -10 * -1 / 5 =
    // 2.
    EXPECT_NEAR((Head().x - start) * direction / kSeconds, 2.5, 1.5);
    EXPECT_GT(lowest, height * 0.8F);
  }
}

TEST_P(Ragdolls, AreHurtByAFallingSwordAndStayDownOnceDead) {
  game.Spawn(IsPlovik() ? "plovik/melee/sword" : "kelmar/melee/sword", {-0.6, 5.5});
  game.Wait(1.2F);
  EXPECT_NE(HealthOf(ragdoll->ragdollHead), 100) << "the blade fell on its head";

  ragdoll->ragdollHead->AffectIce();
  ragdoll->RevoverBalance();
  // A sideways push on the head, so that a dead ragdoll cannot stay up merely by being balanced.
  ragdoll->ragdollHead->Get<engine::RigidBody>()->AddImpulse({2, 0});
  game.Wait(3);
  EXPECT_FALSE(ragdoll->isAlive);
  EXPECT_LT(Head().y, height * 0.6F);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Ragdolls,
                         testing::Values("plovik/ragdolls/dummy", "plovik/ragdolls/mannequin", "kelmar/ragdolls/human",
                                         "kelmar/ragdolls/steel", "kelmar/ragdolls/hopper", "kelmar/ragdolls/runner",
                                         "plovik/ragdolls/guard", "kelmar/ragdolls/guard"),
                         [](const auto& each) {
                           const std::string& name = each.param;
                           // Turns "plovik/ragdolls/guard" into "plovik_guard". The family has to
                           // stay in the name because both have a guard and test names must be
                           // unique; slashes are not allowed in them.
                           return name.substr(0, name.find('/')) + "_" + name.substr(name.rfind('/') + 1);
                         });

TEST(PlovikRagdolls, ATapKicksTheWholeRagdollUp) {
  Sandbox game(kPlovik);
  const auto dummy = Stand(game, "plovik/ragdolls/dummy");
  game.Wait(2);
  const auto torso = dummy->Descendant("middle body")->Get<engine::RigidBody>();
  controls::ClearSelectedItem();
  game.TapAt(torso->Position());
  game.RunFrames(1);
  EXPECT_GT(torso->Velocity().y, 0.5);
  EXPECT_GT(dummy->Descendant("head")->Get<engine::RigidBody>()->Velocity().y, 0.5) << "the limbs rise together";
  game.Wait(3);
  EXPECT_NEAR(dummy->Descendant("head")->Position().y, 2, 0.1) << "and it lands on its feet";
}

TEST(Swords, PlacedFromTheBarAndSwungByAFingerTheyWoundARagdoll) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    Sandbox game(scene);
    const auto victim = game.Place(scene == kPlovik ? "Dummy" : "Human", {3, 0.5});
    const auto sword = game.Place("Sword", {-4, 0.5});
    game.Wait(1.5F);
    // Lifts the sword to 1.9 and lets it settle, then sweeps it 7 units in half a second through
    // the victim at x = 3.
    game.Grab(sword->Position());
    game.DragTo({-3, 1.9});
    game.Wait(2);
    game.DragTo({4, 1.9}, 0.5F);
    game.Wait(0.3F);
    EXPECT_TRUE(std::ranges::any_of(victim->GetAllInTree<body::Limb>(), [](const auto& limb) { return limb->hurt; }))
        << scene;
  }
}

}  // namespace
