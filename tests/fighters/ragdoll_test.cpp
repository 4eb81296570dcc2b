/*
 * Checks the body under the fighters: the motors that hold limbs at an angle, turning, finding
 * enemies and weapons, dying, and a few walkers and helpers that share the scene. Ragdolls are
 * stood up from prefabs, while small parts are built from inline JSON that holds just the
 * components under test. Many tests remove a head, a limb or a weapon first and then call the
 * ordinary methods, which have to cope with what is gone. A removed object is given a frame before
 * the result is read.
 */
#include "controls/hud.h"
#include "fighters/add_ragdoll.h"
#include "fighters/grid/balance.h"
#include "fighters/held_weapon.h"
#include "fighters/kelmar/charectercontroller.h"
#include "fighters/kelmar/sokis.h"
#include "fighters/plovik/ragdoll_controller.h"
#include "support/limbs.h"
#include "support/sandbox.h"

using engine::Ref;
using fighters::Ragdoll;

namespace {

constexpr const char* kDummy = "plovik/ragdolls/dummy";
constexpr const char* kHuman = "kelmar/ragdolls/human";

// Builds a weapon from the bare component instead of a prefab, so a test has only its position to
// think about.
Ref<fighters::RagdollWeapone> PlaceWeapon(TestGame& game, engine::Vec2 position) {
  const auto weapon = game.Build(R"({"components": {"fighters::RagdollWeapone": {}}})");
  weapon->SetPosition(position);
  return weapon->Get<fighters::RagdollWeapone>();
}

TEST(Balance, TurnsTheShortWayRampsBackAndHoldsAFreeze) {
  TestGame game;
  const auto limb = game.Build(R"({"angle": 350, "components": {
    "RigidBody": {"gravityScale": 0}, "BoxCollider": {}, "Balance": {"targetRotation": 10}}})");
  const auto motor = limb->Get<Balance>();
  game.RunFrames(4);
  // From 350 the short way to 10 is 20 degrees up through 0, so after four frames the limb should
  // be between -5 and 9. On the long way round it would be below 350 instead.
  EXPECT_NEAR(limb->Angle(), 2, 7);

  motor->StopBalance();
  motor->PlayBalance();
  game.Wait(1.5F);
  EXPECT_NEAR(motor->currentBalanceForce, 10, 0.2);
  // The wait that follows is longer than the ramp was given above, so it would show if something
  // still pulled the force back to 10.
  motor->SetBalanceForce(40);
  game.Wait(1.6F);
  EXPECT_EQ(motor->currentBalanceForce, 40);

  motor->FreezeToAngle(90, 0.5F);
  // A freeze that is running ignores a second one. At 0.4 seconds the limb is held at 90, not -90,
  // and at 0.9 it is back at its target of 10 instead of being held for 9 seconds.
  motor->FreezeToAngle(-90, 9);
  game.Wait(0.4F);
  EXPECT_NEAR(limb->Angle(), 90, 0.1);
  game.Wait(0.5F);
  EXPECT_NEAR(limb->Angle(), 10, 0.1);
}

TEST(Ragdoll, APlovikTurnMirrorsAttachedLimbsAndTheirLimitsBothWays) {
  TestGame game(kPlovik);
  const auto dummy = Stand(game, kDummy);
  const auto knee = LimbOf<engine::HingeJoint>(dummy, "leftLeg");
  const engine::AngleLimits limits = knee->Limits();
  const auto severed = LimbOf(dummy, "leftHand");
  // Cut off before the first turn, so that the loop can show that a loose hand is left unmirrored.
  severed->DestroyHingeJoint();

  // The repeated -1 catches a turn that flips whatever it finds: facing the same way twice must
  // not undo the mirroring. The final 1 must restore the limits that were read at the start.
  for (const int direction : {-1, -1, 1}) {
    dummy->Get<Ragdoll>()->SetDirection(direction);
    EXPECT_EQ(knee->object().LocalScale().x, direction);
    // Mirroring swaps the two limits and changes their signs, so a range of -10 to 60 would become
    // -60 to 10.
    EXPECT_EQ(knee->Limits().lower, direction > 0 ? limits.lower : -limits.upper);
    EXPECT_EQ(knee->Limits().upper, direction > 0 ? limits.upper : -limits.lower);
    EXPECT_EQ(severed->object().LocalScale().x, 1);
    for (const auto& hinge : dummy->GetAllInTree<engine::HingeJoint>()) {
      // A joint's two anchors must still meet after the turn; a gap would make the solver pull the
      // limbs together with a jerk.
      EXPECT_LT(Distance(hinge->WorldAnchor(), hinge->WorldConnectedAnchor()), 0.03) << hinge->object().name;
    }
    game.Wait(0.5F);
  }
}

TEST(Ragdoll, FindsTheNearestLivingEnemyAndLeavesTheListWhenItDies) {
  Sandbox game(kKelmar);
  const auto self = Stand(game, kHuman, -8)->Get<Ragdoll>();
  // Seen from -8, the enemies stand 14.5, 13 and 4 units away. The one at 13 is still within range
  // and the one at 14.5 is not, which the last search relies on.
  Stand(game, kHuman, 6.5F);
  const auto far = Stand(game, kHuman, 5)->Get<Ragdoll>();
  const auto near = Stand(game, kHuman, -4)->Get<Ragdoll>();
  EXPECT_EQ(self->GetEnemy(), near);

  near->Dead();
  // Dying twice must take the fighter off the list only once, so four become three and not two.
  near->Dead();
  EXPECT_EQ(controls::Hud::Current()->currentCharacter.size(), 3U);
  EXPECT_EQ(self->GetEnemy(), far);
  EXPECT_FALSE(near->GetEnemy());

  far->Head()->Destroy();
  game.RunFrames(1);
  EXPECT_FALSE(self->GetEnemy()) << "one has no head, the other is out of range";
  far->object().Destroy();
  game.RunFrames(1);
  EXPECT_EQ(controls::Hud::Current()->currentCharacter.size(), 2U);
}

TEST(Ragdoll, APlovikTakesOnlyAWeaponWithinReachAndDropsItAtDeath) {
  TestGame game(kPlovik);
  const auto dummy = Stand(game, kDummy)->Get<Ragdoll>();
  // At x = 3.5 the weapon is found by GetWeapone but is too far off to be taken; at x = 2 it is
  // taken. Finding and taking therefore have different limits.
  const auto weapon = PlaceWeapon(game, {3.5, 2});
  dummy->CharacterActive();
  EXPECT_EQ(dummy->GetWeapone(), weapon);
  EXPECT_FALSE(weapon->hasPicked);

  weapon->object().SetPosition({2, 2});
  dummy->CharacterActive();
  EXPECT_EQ(dummy->currentWeapone, weapon);
  // A weapon in somebody's hands no longer counts as one to be found.
  EXPECT_FALSE(dummy->GetWeapone());
  dummy->Dead();
  EXPECT_FALSE(weapon->hasPicked);
}

TEST(Ragdoll, AKelmarWhoseWeaponIsDestroyedCanTakeAnother) {
  Sandbox game(kKelmar);
  const auto human = Stand(game, kHuman)->Get<Kelmar::RagdollController>();
  const auto enemy = Stand(game, kHuman, 6)->Get<Ragdoll>();
  const auto first = PlaceWeapon(game, {5, 2});
  const auto second = PlaceWeapon(game, {-9, 2});
  human->AutoAttack();
  EXPECT_EQ(human->currentWeapone, first);
  EXPECT_EQ(human->curentTarget, enemy);
  // The second call switches the attack off again: the target is dropped, while the weapon stays
  // in hand.
  human->AutoAttack();
  EXPECT_FALSE(human->curentTarget);
  EXPECT_TRUE(human->IsAddWeapone());

  // Destroyed while still held. If the fighter went on counting itself as armed, it would never
  // take the second weapon.
  first->object().Destroy();
  game.RunFrames(1);
  EXPECT_FALSE(human->IsAddWeapone());
  human->CharacterActive();
  EXPECT_EQ(human->currentWeapone, second);
}

TEST(Ragdoll, FreezeAndSkeletonSkipWhatIsGone) {
  Sandbox game(kKelmar);
  const auto human = Stand(game, kHuman)->Get<Kelmar::RagdollController>();
  // The head goes first, so that the calls below run on a body with a part missing.
  human->Head()->Destroy();
  game.RunFrames(1);
  human->AllAutoAttack(true);
  human->MoveToTarget(&human->object());
  human->Freeze();
  EXPECT_FALSE(human->icanMove);
  // Equal limits leave the hinge no room to turn, which is how a frozen joint is recognised here.
  EXPECT_EQ(human->leftFoots[1]->Limits().lower, human->leftFoots[1]->Limits().upper);
  human->CharacterSkeletonBody();
  EXPECT_FALSE(human->GetInTree<engine::HingeJoint>());
}

TEST(Ragdoll, APlovikWithoutAHeadNeitherTurnsNorFindsAnything) {
  TestGame game(kPlovik);
  const auto dummy = Stand(game, kDummy)->Get<Ragdoll>();
  const auto enemy = Stand(game, kDummy, 3);
  // Both the enemy and this weapon are close by, so finding nothing can only come from the missing
  // head.
  PlaceWeapon(game, {1, 1});
  const auto knee = LimbOf<engine::HingeJoint>(&dummy->object(), "leftLeg");
  dummy->Head()->Destroy();
  game.RunFrames(1);

  dummy->MoveToTarget(enemy->Get<Ragdoll>()->Head());
  dummy->SetDirection(-1);
  EXPECT_EQ(knee->object().LocalScale().x, 1);
  EXPECT_FALSE(dummy->GetEnemy());
  EXPECT_FALSE(dummy->GetWeapone());
  dummy->CharacterActive();
  EXPECT_FALSE(dummy->currentWeapone);
}

TEST(Walkers, TheHopperHopsAgainOnlyAfterLanding) {
  Sandbox game(kKelmar);
  const auto hopper = Stand(game, "kelmar/ragdolls/hopper")->Get<Kelmar::SokisKM>();
  // The second round shows that landing makes the hopper ready again; the wait at the top gives it
  // time to come down.
  for (int hop = 0; hop < 2; ++hop) {
    game.Wait(1.5F);
    hopper->Puch();
    game.Wait(0.3F);
    const float rising = hopper->body->Velocity().y;
    EXPECT_GT(rising, 1);
    // Ordered in mid-air, so it must add no push. With gravity alone acting, the upward speed is
    // lower three frames later.
    hopper->Jump();
    game.RunFrames(3);
    EXPECT_LT(hopper->body->Velocity().y, rising);
  }
}

TEST(Walkers, TheBoxerStrikesOnlyWithADirectionAndHurtsWhatItReaches) {
  Sandbox game(kKelmar);
  const auto boxer = Stand(game, "kelmar/ragdolls/runner")->Get<Kelmar::Charectercontroller>();
  // No direction has been given yet, so the order is ignored and the idle animation stays.
  boxer->Puch();
  EXPECT_EQ(boxer->currentAnim, "IdleAnim");

  for (const float side : {-1.0F, 1.0F}) {
    const auto victim = Stand(game, kHuman, boxer->Head()->Position().x + side * 0.9F);
    boxer->Move({side, 0});
    EXPECT_EQ(boxer->currentAnim, "Run");
    boxer->Puch();
    // Moving the other way during a strike must not replace its animation. The names run opposite
    // to the side: a strike to the left plays AttackRightAnim.
    boxer->Move({-side, 0});
    EXPECT_EQ(boxer->currentAnim, side < 0 ? "AttackRightAnim" : "AttackLeftAnim");
    game.Wait(0.6F);
    EXPECT_FALSE(boxer->IsAttack);
    EXPECT_TRUE(std::ranges::any_of(victim->GetAllInTree<body::Limb>(), [](const auto& limb) { return limb->hurt; }));
    victim->Destroy();
  }
}

TEST(AddRagdoll, DropsOnWholeUnitsFromMinusThreeToTwo) {
  TestGame game;
  const auto spawner = game.Build(R"({"components": {"Kelmar::AddRagdoll": {"ragdollPrefap": "kelmar/props/brick"}}})");
  // If the six places are equally likely, sixty drops miss one of them about once in ten thousand
  // runs.
  for (int i = 0; i < 60; ++i) spawner->Get<Kelmar::AddRagdoll>()->Spwawn();
  std::set<float> places;
  for (const auto& dropped : engine::FindAll<engine::RigidBody>()) places.insert(dropped->Position().x);
  EXPECT_EQ(places, (std::set<float>{-3, -2, -1, 0, 1, 2}));
}

TEST(IgroneChildCollision, LetsOnlyItsOwnPartsOverlap) {
  for (const bool ignoring : {true, false}) {
    TestGame game;
    const auto pile = game.Build(R"({"components": {"Plovik::IgroneChildCollision": {}}, "children": [
      {"name": "shelf", "components": {"BoxCollider": {}}},
      {"name": "box", "position": [0, 1.1], "components": {"BoxCollider": {}, "RigidBody": {}}}]})");
    const auto box = pile->Child("box");
    // Moved out of the pile before the first frame, the box is no longer one of its parts and
    // comes to rest on the shelf. As a part it falls through and ends below 0.5.
    if (!ignoring) box->SetParent(nullptr);
    game.Wait(0.6F);
    EXPECT_EQ(box->Position().y < 0.5F, ignoring);
  }
}

}  // namespace
