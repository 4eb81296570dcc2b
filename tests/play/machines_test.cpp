/*
 * Plays the machines of both scenes through simulated touches and judges them by what becomes of a
 * ragdoll. One table pairs an item with the place of its victim, an optional tap and the Victim
 * check that has to come true; the big parameterised test walks the item bar through that table,
 * and the flipped test reuses its rows mirrored in x. The order matters throughout: the machine is
 * installed and settles first, then the ragdoll is spawned and its snapshot taken, and only then
 * is anything tapped. The remaining tests pin down timings, targets and clean-up of single
 * machines, each in a sandbox of its own.
 */
#include <set>

#include "controls/grab_tool.h"
#include "controls/item_bar.h"
#include "controls/plovik/properties_panel_controller.h"
#include "controls/plovik/selectable_object.h"
#include "engine/audio/mixer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "fighters/plovik/ragdoll_controller.h"
#include "machines/hinted_machine.h"
#include "machines/mutant_room.h"
#include "machines/natural_powers.h"
#include "machines/plovik/bamboo.h"
#include "machines/plovik/frog.h"
#include "machines/plovik/robot_turret.h"
#include "machines/pressure_machine.h"
#include "support/limbs.h"
#include "support/sandbox.h"
#include "weapons/bullet.h"

using namespace engine;

namespace {

constexpr const char* kDummy = "plovik/ragdolls/dummy";
constexpr const char* kHuman = "kelmar/ragdolls/human";

/// A ragdoll as it was when it was put down, to tell what has happened to it since.
class Victim {
 public:
  // Keeps one sprite per limb at the same index, so the two vectors have to stay in step. The
  // limbs are held as Refs, which turn false once a limb is destroyed, while the vector keeps its
  // length. The ragdoll needs at least one limb, since the first one gives the starting point.
  explicit Victim(const Object& ragdoll) : limbs_(ragdoll.GetAllInTree<body::Limb>()) {
    for (const auto& limb : limbs_) skins_.push_back(limb->Get<SpriteRenderer>()->sprite);
    start_ = limbs_.front()->Position();
  }

  // A limb that is gone counts as marked, and that test has to come before its pixels are read.
  // Otherwise the present pixels are compared with those of the sprite the limb had at the
  // snapshot.
  bool IsMarked() const {
    for (size_t i = 0; i < limbs_.size(); ++i) {
      if (!limbs_[i] || PixelsOf(limbs_[i]) != skins_[i].Pixels()) return true;
    }
    return false;
  }
  // True for a lost limb, an unjointed one, or a "righArm" whose hinge is merely switched off. The
  // last case is needed for the frog, which disables hinges and leaves them in place. The spelling
  // is the name the ragdoll really uses.
  bool IsTorn() const {
    return std::ranges::any_of(limbs_, [](const body::Limb* limb) {
      return !limb || !IsJointed(limb) || (limb->object().name == "righArm" && !limb->Get<HingeJoint>()->IsEnabled());
    });
  }
  // Counts a shift to either side, so a test that cares about direction has to look at positions
  // itself.
  bool IsMoved() const { return std::abs(limbs_.front()->Position().x - start_.x) > 1; }
  bool IsLifted() const { return limbs_.front()->Position().y > start_.y + 1; }
  // Looks at speed and not height, because the victim of the trampoline starts at y = 2 and falls
  // first; only a bounce gives it an upward speed above 4.
  bool IsThrownUp() const { return limbs_.front()->Get<RigidBody>()->Velocity().y > 4; }
  // Counts the limbs of the whole scene, so it is meaningful only while the victim is the sole
  // ragdoll there. Limbs the victim loses do not lower the right-hand side.
  bool IsCopied() const { return FindAll<body::Limb>().size() > limbs_.size(); }
  // The two seconds rule out a ragdoll that is only falling past: it has to be above y = 1 after
  // it had time to drop.
  bool RestsAloft() const { return limbs_.back()->Position().y > 1 && Now() > placedAt_ + 2; }

 private:
  std::vector<Ref<body::Limb>> limbs_;
  std::vector<Sprite> skins_;
  Vec2 start_;
  // Set when the Victim is constructed, so the snapshot has to be made as soon as the ragdoll is
  // put down.
  double placedAt_ = Now();
};

struct Trial {
  const char* item;
  /// Where the victim's feet are put, and where the item is tapped, with the item at the origin.
  Vec2 feet;
  // A pointer to one of the Victim checks, called as (victim.*trial->effect)() on the snapshot of
  // that trial.
  bool (Victim::*effect)() const;
  // Left empty for a machine that has to work without being touched.
  std::optional<Vec2> tap = std::nullopt;
};

// Rows are found by comparing the text of the name with that of the item bar, so it has to match
// exactly. The positions hold only for a machine that was put at the origin by Install.
const Trial kTrials[] = {
    {"Washing Machine", {0, 0.8}, &Victim::IsMoved, Vec2{1.3, 4.1}},
    {"Guillotine", {0, 0}, &Victim::IsTorn, Vec2{0, 4}},
    {"Press", {0, 0}, &Victim::IsTorn, Vec2{0, 3.8}},
    {"Acid Pool", {0, 1}, &Victim::IsMarked},
    {"Acid Room", {0, 0}, &Victim::IsMarked},
    {"Laser Room", {0, 0}, &Victim::IsTorn},
    {"Mutant Room", {0, 0}, &Victim::IsCopied},
    {"Skewer", {0, 0}, &Victim::IsTorn},
    {"Trampoline", {0, 2}, &Victim::IsThrownUp},
    {"Conveyor", {-1, 0.8}, &Victim::IsMoved},
    {"Monster Truck", {6, 0}, &Victim::IsMarked},
    {"Buggy", {4, 0}, &Victim::IsMarked, Vec2{-1.2, 1.55}},
    {"Jet Engine", {2, 0}, &Victim::IsMoved},
    {"Robot Turret", {-5, 0}, &Victim::IsMarked},
    {"Magnet", {2, 0}, &Victim::IsMoved},
    {"Punch Machine", {2.3, 0}, &Victim::IsMoved},
    {"Frog Trap", {0, 0}, &Victim::IsTorn},
    {"Hammer Trap", {2.3, 0}, &Victim::IsMarked, Vec2{0, 0.4}},
    {"Lifting Bar", {0, 0}, &Victim::IsMarked},
    {"Lumberjack", {1.3, 0}, &Victim::IsMarked},
    {"Pirate", {1.5, 0}, &Victim::IsMarked},
    {"Slasher", {0.1, 0}, &Victim::IsTorn},
    {"Bamboo", {0, 1.4}, &Victim::IsLifted},
    {"Tesla Coil", {2, 0}, &Victim::IsMarked},
    {"Rope Bridge", {0, 1.6}, &Victim::RestsAloft},
};
/// These do nothing to a ragdoll, and have tests of their own below.
const std::set<std::string> kHarmless{"Vacuum", "Rubber Duck", "Football", "Easel"};

// Places the item just above the ground and gives it 0.4 seconds to settle, so that the
// coordinates of the table fit. The result can be empty if nothing was placed.
Ref<Object> Install(Sandbox& game, const std::string& item) {
  const auto machine = game.Place(item, {0, 0.1});
  game.Wait(0.4F);
  return machine;
}

class MachinesPlay : public testing::TestWithParam<TestScene> {
 protected:
  const char* Ragdoll() const { return GetParam() == kPlovik ? kDummy : kHuman; }
};

TEST_P(MachinesPlay, EveryMachineDoesItsJobOnARagdollAndCanBeErased) {
  // The sandbox lives only for this statement. The list is copied out of it, and a new sandbox is
  // made for each item below.
  const auto items = Sandbox(GetParam()).Items();
  for (const auto& item : items) {
    // The path of the prefab decides what counts as a machine, whatever tab of the bar it is in.
    if (item.itemPrefap.Name().find("/machines/") == std::string::npos || kHarmless.contains(item.itemName)) continue;
    SCOPED_TRACE(item.itemName);
    const Trial* trial = std::ranges::find(kTrials, item.itemName, &Trial::item);
    // A new machine fails here until it gets a row in kTrials or a place in kHarmless. The
    // assertion leaves the whole test, so the items after it are not tried.
    ASSERT_NE(trial, std::end(kTrials));

    // A fresh game keeps the limbs, stains and debris of one machine from counting for the next.
    Sandbox game(GetParam());
    const auto machine = Install(game, item.itemName);
    ASSERT_TRUE(machine);
    // The snapshot comes before the tap, so that whatever the machine does is measured from an
    // untouched ragdoll.
    const Victim victim(*game.Spawn(Ragdoll(), trial->feet + Vec2{0, 0.05}));
    if (trial->tap) game.TapAt(*trial->tap);
    EXPECT_TRUE(game.WaitUntil([&] { return (victim.*trial->effect)(); }, 16));

    // Some machines are gone by now; the bamboo, for one, can go together with its victim. The
    // frames that follow run with the machine erased and what is left of the ragdoll still there.
    if (machine) machine->Destroy();
    game.Wait(0.2F);
  }
}

TEST_P(MachinesPlay, ThePressTakesTheTapKeepsItsTimesAndRetiresItsHint) {
  Sandbox game(GetParam());
  const auto press = Install(game, "Press")->Get<machines::PressureMachine>();
  const auto crate = game.Spawn(GetParam() == kPlovik ? "plovik/props/crate" : "kelmar/props/crate", {0, 0.6});
  EXPECT_TRUE(press->guide->IsActive());
  ASSERT_TRUE(controls::ItemBar::Current()->HasSelection());

  EXPECT_FALSE(game.TapAt({0, 3.8}));
  EXPECT_FALSE(controls::ItemBar::Current()->HasSelection());
  EXPECT_FALSE(press->guide->IsActive());
  // The setting outlives this one press: the second press placed at the end of the test has to
  // come up with its guide already hidden.
  EXPECT_EQ(prefs::GetInt("maynen"), 1);

  // Seconds to wait, and how far down the plate is by then.
  for (const Vec2 moment : {Vec2{2, 0.5}, Vec2{2, 1}, Vec2{2.8, 1}, Vec2{1.2, 0.5}, Vec2{1, 0}}) {
    // The waits add up. The plate is halfway at 2 s, down at 4 s, still down at 6.8 s, halfway
    // back at 8 s and up at 9 s. InverseLerp gives 0 at startPos and 1 at endPos, so the check
    // does not depend on the height of the press.
    game.Wait(moment.x);
    EXPECT_NEAR(InverseLerp(press->startPos->Position().y, press->endPos->Position().y, press->rb->Position().y),
                moment.y, 0.06);
  }
  EXPECT_FALSE(press->isActive());
  EXPECT_FALSE(crate);
  EXPECT_FALSE(game.Place("Press", {5, 0.1})->Get<machines::PressureMachine>()->guide->IsActive());
}

TEST_P(MachinesPlay, TheTappedOnesStartOnThePress) {
  // The first pair is spelled out so that the type of the list can be deduced; the others follow
  // it.
  for (const auto& [item, button] :
       {std::pair{"Washing Machine", Vec2{1.3, 4.1}}, {"Guillotine", Vec2{0, 4}}, {"Press", Vec2{0, 3.8}}}) {
    SCOPED_TRACE(item);
    Sandbox game(GetParam());
    const auto machine = Install(game, item)->Get<machines::HintedMachine>();
    ASSERT_TRUE(machine->guide->IsActive());
    // The finger stays down until after the check, so the guide can only have gone because of the
    // touch itself and not because of a finished click.
    game.Down(0, game.Screen(button));
    game.Wait(0.5F);  // Far too long for a click.
    EXPECT_FALSE(machine->guide->IsActive());
    game.Release();
  }
}

TEST_P(MachinesPlay, TheLaserRoomCutsTheStrongestBlade) {
  Sandbox game(GetParam());
  Install(game, "Laser Room");
  const auto sword = game.Spawn(GetParam() == kPlovik ? "plovik/melee/sword" : "kelmar/melee/sword", {0, 2.65});
  // A kinematic body does not fall, so the sword stays at the height of 2.65 for as long as the
  // room needs.
  sword->Get<RigidBody>()->SetKinematic(true);
  Stand(game, Ragdoll());
  EXPECT_TRUE(game.WaitUntil([&] { return !sword; }, 16));
}

TEST_P(MachinesPlay, AMutantLimbCanBeGrabbedAndBurnt) {
  Sandbox game(GetParam());
  const auto room = Install(game, "Mutant Room");
  const auto ragdoll = Stand(game, Ragdoll());
  const Victim victim(*ragdoll);
  ASSERT_TRUE(game.WaitUntil([&] { return victim.IsCopied(); }, 16));
  // Takes the last limb found as one of the copies. It has no parent, which is why it survives
  // when the room and the original ragdoll are destroyed below.
  const auto copy = FindAll<body::Limb>().back();
  EXPECT_FALSE(copy->object().Parent());
  room->Destroy();
  ragdoll->Destroy();
  game.Wait(1.5F);

  game.Grab(copy->Position());
  game.DragTo({3, 3});
  EXPECT_GT(copy->Position().y, 2);
  game.Release();
  const PixelBuffer before = PixelsOf(copy);
  copy->AffectHot();
  EXPECT_NE(PixelsOf(copy), before);
  // Nothing is checked afterwards; the burnt limb is just left to run on for 12 seconds of play.
  game.Wait(12);
}

TEST_P(MachinesPlay, TheDuckSqueaksOnce) {
  Sandbox game(GetParam());
  game.Place("Rubber Duck", {0, 3});
  game.Wait(3);
  // The duck drops from y = 3 and then lies there, so neither small bounces nor resting contact
  // may add a second squeak.
  EXPECT_EQ(TimesPlayed("creatures/squeak"), 1);
}

INSTANTIATE_TEST_SUITE_P(Sets, MachinesPlay, testing::Values(kPlovik, kKelmar));

TEST(PlovikMachines, TheButtonStartsOneWithoutThePanelAndThePanelStartsItToo) {
  Sandbox game(kPlovik);
  const auto press = Install(game, "Press")->Get<machines::PressureMachine>();
  game.TapAt({0, 3.8});
  EXPECT_TRUE(press->isActive());
  EXPECT_FALSE(Plovik::IsPropertiesPanelActive());

  // This tap lands beside the button and brings up the panel whose Activate is pressed later. A
  // full cycle takes about 9 seconds, hence the limit of 10.
  game.TapAt({1.3, 3.8});
  ASSERT_TRUE(game.WaitUntil([&] { return !press->isActive(); }, 10));
  game.Press("Activate");
  EXPECT_TRUE(press->isActive());
}

TEST(PlovikMachines, FlippedOnesWorkTheOtherWayRound) {
  constexpr Vec2 kMirror{-1, 1};
  // The loop variable is a std::string on purpose: the lookup below would otherwise compare two
  // pointers and not the text they point to.
  for (const std::string item :
       {"Laser Room", "Mutant Room", "Slasher", "Buggy", "Monster Truck", "Jet Engine", "Conveyor"}) {
    SCOPED_TRACE(item);
    // Dereferenced without a check, so every name in the list above needs a row in kTrials.
    const Trial& trial = *std::ranges::find(kTrials, item, &Trial::item);
    Sandbox game(kPlovik);
    const auto machine = Install(game, item);
    machine->Get<Plovik::SelectableObject>()->Flip();
    const auto ragdoll = game.Spawn(kDummy, trial.feet * kMirror + Vec2{0, 0.05});
    const Victim victim(*ragdoll);
    if (trial.tap) game.TapAt(*trial.tap * kMirror);
    // Mirrored feet start at -feet.x, and the head has to get one unit further left. For the Jet
    // Engine that is from -2 to beyond -3, for the Conveyor from 1 to below 0.
    const auto isPushedLeft = [&] { return LimbOf(ragdoll, "head")->Position().x < -trial.feet.x - 1; };
    // IsMoved accepts both directions and would pass for a machine that still pushes right. The
    // Buggy is named separately because its row asks for marks and not for movement.
    const bool pushes = trial.effect == &Victim::IsMoved || item == "Buggy";
    EXPECT_TRUE(game.WaitUntil([&] { return pushes ? isPushedLeft() : (victim.*trial.effect)(); }, 16));
  }
}

TEST(MutantRoom, ComingBackStartsNoSecondCycle) {
  Sandbox game(kKelmar);
  const auto room = Install(game, "Mutant Room")->Get<machines::MutantMachine>();
  for (int visit = 0; visit < 4; ++visit) {
    const auto visitor = Stand(game, kHuman);
    // Each new visitor comes while the cycle begun by the first is still running.
    EXPECT_TRUE(room->isActive);
    visitor->Destroy();
    game.Wait(0.1F);
  }
  game.Wait(7);
  // One sound for each gun means a single cycle; one restarted by a later visitor would add more.
  EXPECT_EQ(TimesPlayed("world/magic"), room->guns.size());
}

TEST(MutantRoom, SeesThroughWater) {
  Sandbox game(kPlovik);
  Install(game, "Mutant Room");
  // Just below the guns, and over the dummy's head.
  machines::NaturalPowers::Current()->waterLevel->SetValue(0.25F);
  const Victim victim(*Stand(game, kDummy));
  EXPECT_TRUE(game.WaitUntil([&] { return victim.IsCopied(); }, 16));
}

TEST(FrogTrap, TakesARagdollApartPairByPair) {
  Sandbox game(kPlovik);
  Install(game, "Frog Trap");
  const auto ragdoll = Stand(game, kDummy);
  // The hinge is switched off and not removed, so it can still be fetched from a limb that has
  // come off.
  const auto isOff = [&](const char* name) { return !ragdoll->Descendant(name)->Get<HingeJoint>()->IsEnabled(); };
  for (const auto& [right, left] : {std::pair{"righArm", "leftArm"},
                                    {"rightHand", "leftHand"},
                                    {"rightLeg", "leftLeg"},
                                    {"ThighRight", "ThighLeft"},
                                    {"upper body", "head"}}) {
    // The next pair has to be whole when the one before it is off, which proves that they go one
    // after another. The step after it asserts, as later pairs cannot follow a pair that is stuck.
    EXPECT_FALSE(isOff(right)) << right;
    ASSERT_TRUE(game.WaitUntil([&] { return isOff(right) && isOff(left); }, 8)) << right;
  }
}

TEST(FrogTrap, TurnsToTheNextWhenItsVictimIsErased) {
  for (const float erasedAfter : {0.5F, 1.2F, 2.0F}) {  // While it aims, while the tongues fly, while they pull.
    Sandbox game(kPlovik);
    const auto frog = Install(game, "Frog Trap")->Get<Plovik::FrogCtrl>();
    const auto first = Stand(game, kDummy, -0.7F);
    const auto second = Stand(game, kDummy, 0.7F);
    game.Wait(erasedAfter);
    first->Destroy();
    game.Wait(0.1F);
    // The arms are the first pair the frog takes, so both tongues have to start from the beginning
    // on the second dummy.
    EXPECT_EQ(frog->tests[0]->Tb, second->Descendant("righArm"));
    EXPECT_EQ(frog->tests[1]->Tb, second->Descendant("leftArm"));
  }
}

TEST(FrogTrap, CanLiftItsTargetAndSearchAgainAfterARest) {
  Sandbox game(kPlovik);
  const auto frog = Install(game, "Frog Trap")->Get<Plovik::FrogCtrl>();
  const auto crate = game.Spawn("plovik/props/crate", {5, 3});
  const auto tongue = frog->tests[0];
  tongue->ResetData(crate);
  tongue->Movebody();
  game.RunFrames(2);
  // The crate keeps its x of 5 and is brought to the height of the tongue's Ta within two frames.
  EXPECT_LT(Distance(crate->Position(), {5, tongue->Ta->Position().y}), 0.1F);
  // The tongue still has the crate as its target here, and the next two frames run with that
  // target gone.
  crate->Destroy();
  game.RunFrames(2);

  frog->isFoundTarget = true;
  frog->ReAttack();
  // The flag, set by hand above, has to hold for 9.9 seconds and clear within the next 0.2, which
  // fixes the rest at about 10 seconds.
  EXPECT_FALSE(game.WaitUntil([&] { return !frog->isFoundTarget; }, 9.9F));
  EXPECT_TRUE(game.WaitUntil([&] { return !frog->isFoundTarget; }, 0.2F));
}

TEST(Bamboo, ClimbsSixUnitsOverAndOverWhenToldTo) {
  Sandbox game(kPlovik);
  const auto bamboo = game.Spawn("plovik/machines/bamboo", {0, 0.75});
  bamboo->Get<Plovik::BambooAction>()->MoveBamboo();
  // Seconds to wait, and how far it has climbed by then.
  for (const Vec2 moment : {Vec2{2.5, 3}, Vec2{2.5, 6}, Vec2{4.5, 3}}) {
    game.Wait(moment.x);
    EXPECT_NEAR(bamboo->Position().y - 0.75, moment.y, 0.15);
  }
  EXPECT_TRUE(bamboo->Descendant("stem")->IsActive());
}

TEST(Bamboo, SparesTheHeadlessAndGoesWithItsVictim) {
  Sandbox game(kPlovik);
  const auto bamboo = Install(game, "Bamboo");
  const auto headless = game.Spawn(kDummy, {0, 1.4});
  headless->Get<Plovik::RagdollController>()->head->Remove();
  game.Wait(1);
  EXPECT_FALSE(headless->Get<Plovik::RagdollController>()->isBamboo);
  headless->Destroy();

  // Placed relative to the bamboo as it stands now, not to the origin.
  const auto victim = game.Spawn(kDummy, bamboo->Position() + kUp);
  game.Wait(1.5F);
  EXPECT_TRUE(victim->Get<Plovik::RagdollController>()->isBamboo);
  victim->Destroy();
  game.RunFrames(3);
  // The bamboo has taken hold of this dummy, so erasing the dummy has to remove it too.
  EXPECT_FALSE(bamboo);
}

TEST(RobotTurret, AimsItsShotsLeftPausesBetweenBurstsAndSparesTheDead) {
  Sandbox game(kPlovik);
  Install(game, "Robot Turret");
  const auto target = game.Spawn(kDummy, {-12, 6});  // Out of the line of fire.
  // Made kinematic, the target hangs at its place, far left and high up, and keeps the turret
  // firing for the whole test.
  for (const auto& limb : target->GetAllInTree<RigidBody>()) limb->SetKinematic(true);
  ASSERT_TRUE(game.WaitUntil([] { return FindFirst<weapons::Bullet>() != nullptr; }, 1));
  // The shot leaves level to the left although the target is six units up.
  EXPECT_NEAR(FindFirst<weapons::Bullet>()->object().Right().x, -1, 0.01);

  game.Wait(4.9F);
  // Taken when the first burst is over. No shot may follow in the next 1.6 seconds, and another
  // has to come within the second after that.
  const int volleys = TimesPlayed("shots/rifle");
  game.Wait(1.6F);
  EXPECT_EQ(TimesPlayed("shots/rifle"), volleys);
  EXPECT_EQ(TimesPlayed("blasts/medium"), 1);
  EXPECT_TRUE(game.WaitUntil([&] { return TimesPlayed("shots/rifle") > volleys; }, 1));

  target->Get<fighters::Ragdoll>()->Dead();
  // The ragdoll is still in the scene, so an empty result means that dead ones are passed over.
  EXPECT_FALSE(FindFirst<Plovik::RobotController>()->FindCharacterNearest());
}

TEST(RobotTurret, CanBeMovedAndFiredByHand) {
  Sandbox game(kPlovik);
  const auto turret = Install(game, "Robot Turret")->Get<Plovik::RobotController>();
  turret->moveDirection = kLeft;
  for (int frame = 0; frame < 60; ++frame) {
    // Each call moves the turret by one step only, so it has to be made every frame: about 4.5
    // units in 60 calls, or 0.075 a call.
    turret->MoveDuringWait();
    game.RunFrames(1);
  }
  EXPECT_NEAR(turret->Position().x, -4.5, 0.6);
  turret->Shoot();
  // There is no ragdoll for the turret to aim at, so the bullet comes from the call to Shoot.
  EXPECT_TRUE(FindFirst<weapons::Bullet>());
}

TEST(Vacuum, SwallowsAndShredsOnlyWeaponsOnItsRight) {
  Sandbox game(kPlovik);
  const auto vacuum = Install(game, "Vacuum");
  const auto left = game.Spawn("plovik/melee/sword", {-5, 0.3});
  const auto right = game.Spawn("plovik/melee/sword", {5, 0.3});
  const Vec2 bag = vacuum->Descendant("bag")->Position();
  // The sword has to be seen at the bag before it is gone; the check on the Ref keeps its position
  // from being read after it was destroyed.
  EXPECT_TRUE(game.WaitUntil([&] { return right && Distance(right->Position(), bag) < 0.3F; }, 4));
  EXPECT_TRUE(game.WaitUntil([&] { return !right; }, 3));
  EXPECT_NEAR(left->Position().x, -5, 0.3);
}

TEST(Magnet, PushesRagdollsAwayThenDrawsThemIn) {
  Sandbox game(kPlovik);
  Install(game, "Magnet");
  const auto early = LimbOf(Stand(game, kDummy, 3), "head");
  game.Wait(4.7F);
  EXPECT_GT(early->Position().x, 4);
  // Put down only after the pushing phase and on the other side, where being drawn in means a
  // growing x.
  const auto late = LimbOf(Stand(game, kDummy, -3), "head");
  EXPECT_TRUE(game.WaitUntil([&] { return late->Position().x > -2; }, 2));
}

TEST(Buggy, ThrowsItsRiderOutInACrash) {
  Sandbox game(kPlovik);
  const auto buggy = Install(game, "Buggy");
  game.Spawn("plovik/props/press", {7, 0.4});
  // The rider does not count as a fighter while it sits in the buggy, so the first Ragdoll to
  // appear is the one thrown out.
  EXPECT_FALSE(FindFirst<fighters::Ragdoll>());
  game.TapAt({-1.2, 1.55});
  EXPECT_TRUE(game.WaitUntil([] { return FindFirst<fighters::Ragdoll>() != nullptr; }, 3));
  // The buggy has covered most of the way to the obstacle at x = 7, so the rider left in the crash
  // and not at the start.
  EXPECT_GT(buggy->Position().x, 4);
}

TEST(Buggy, FlippedThrowsItsRiderForward) {
  Sandbox game(kPlovik);
  const auto buggy = Install(game, "Buggy");
  buggy->Get<Plovik::SelectableObject>()->Flip();
  game.Spawn("plovik/props/press", {-7, 0.4});
  game.TapAt({1.2, 1.55});
  ASSERT_TRUE(game.WaitUntil([] { return FindFirst<fighters::Ragdoll>() != nullptr; }, 3));
  // The head is looked up below the buggy and its speed read as soon as the rider is out, before
  // the ground can slow it.
  EXPECT_LT(LimbOf(buggy, "head")->Get<RigidBody>()->Velocity().x, -5);
}

TEST(KelmarProps, TheBallSoundsAndStainsTheEasel) {
  Sandbox game(kKelmar);
  const auto easel = game.Place("Easel", {0, 1.1})->Get<SpriteRenderer>();
  game.Wait(0.5F);
  // A copy of the pixels, to compare with after the ball has dropped on the easel.
  const PixelBuffer before = easel->Pixels();
  game.Place("Football", {0, 4});
  game.Wait(1);
  EXPECT_GT(TimesPlayed("hits/bounce"), 0);
  EXPECT_GT(DifferingPixels(easel->Pixels(), before), 100);
}

TEST(KelmarProps, TheEaselTurnsOnlyWhileItIsHeld) {
  Sandbox game(kKelmar);
  const auto easel = game.Place("Easel", {0, 1.1});
  game.Wait(0.5F);
  // Held away from its middle, so that dragging it also turns it.
  game.Grab(easel->Position() + Vec2{0.6, 0.5});
  game.DragTo({3, 4});
  EXPECT_GT(std::abs(DeltaAngle(0, easel->Angle())), 10);
  game.Release();
  EXPECT_TRUE(easel->Get<RigidBody>()->IsRotationFrozen());
}

}  // namespace
