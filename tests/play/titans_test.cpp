/*
 * Places titans in either of two rooms, drives them with sticks, buttons and keys, and checks how
 * they move, aim, attack, change form and are removed. Arena hides the differences between the
 * rooms, so one test body can serve both. A titan is placed first and then tapped, which binds it
 * to the control popup and brings up its controls. To detect harm, a Victims snapshot is taken
 * after the ragdolls are added and before the attack, then compared with their later state. Models
 * lists which titan has which controls in which room, and the parameterized suites draw their
 * cases from it.
 */
#include <set>

#include "body/limb_base.h"
#include "body/limb_texture.h"
#include "creatures/titans/control_popup.h"
#include "creatures/titans/titan.h"
#include "creatures/titans/transformer.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/input/feed.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/preferences.h"
#include "fighters/balance_motor.h"
#include "fighters/grid/ragdoll_controller.h"
#include "fighters/kelmar/ragdoll_controller.h"
#include "gridsandbox/guns/lazer_beam.h"
#include "gridsandbox/spawn_item_controller.h"
#include "gridsandbox/traps/whirling_traps.h"
#include "support/grid_room.h"
#include "support/sandbox.h"

using namespace engine;
using titans::Titan;

namespace {

using Names = std::set<std::string>;

/// Either room that has titans, played through the titan popup. Heights count from the floor.
class Arena {
 public:
  // Fills exactly one of the two optionals, so only the chosen room is ever started. The other
  // members tell the rooms apart by whether yard_ holds a value.
  explicit Arena(TestScene scene) {
    if (scene == kKelmar) {
      yard_.emplace(kKelmar);
    } else {
      room_.emplace().OwnEverything();
    }
  }

  // The cast gives both branches one type; pointers to Sandbox and GridRoom have none in common by
  // themselves.
  TestGame* operator->() { return yard_ ? static_cast<TestGame*>(&*yard_) : &*room_; }
  // Only for an Arena made with kGridRoom; in the yard room_ is empty and must not be
  // dereferenced.
  GridRoom& Room() { return *room_; }
  float Height(const Object& object) const { return object.Position().y - Floor(); }

  /// Picks it from the bar and taps just above the floor, where it does not fit.
  Ref<Titan> Place(const std::string& name, float x) {
    if (yard_) {
      yard_->Place(name, {x, 1});
    } else {
      room_->Pick(name);
      room_->TapAt({x, Floor() + 1});
    }
    (*this)->Wait(0.5F);
    // Takes the last titan in the list as the one just placed, so it relies on FindAll giving the
    // newest last.
    return FindAll<Titan>().at(FindAll<Titan>().size() - 1);
  }

  // Also retires the titan's hint, because of the tap. Use Place where the hint still has to be
  // seen, or where nothing may be bound yet.
  Ref<Titan> Drive(const std::string& name, float x) {
    const Ref<Titan> titan = Place(name, x);
    Tap(*titan);
    return titan;
  }

  void Tap(const Titan& titan) {
    (*this)->Tap((*this)->Screen(titan.Figure().Position()));
    (*this)->RunFrames(2);
  }

  /// A ragdoll that stays where it is put.
  void AddVictim(float x) {
    if (yard_) {
      yard_->Spawn("kelmar/ragdolls/human", {x, 0});
    } else {
      // A walker would otherwise wander out of the line of fire.
      room_->AddWalker({x, -3.4F})->canMove = false;
    }
  }

  // Any direction gives full deflection, because it is normalized first: {-1, -1} moves the
  // pointer about 64 pixels along each axis. The frame between Down and Move lets the stick
  // register the press before the drag. The pointer stays down until ReleaseStick, and since it is
  // always pointer 0, one stick must be released before another is held. No frame runs after the
  // move, so the caller has to let time pass.
  void HoldStick(const std::string& name, Vec2 direction) {
    constexpr float kFullDeflection = 90;
    const auto controls = (*this)->Controls();
    const auto stick = std::ranges::find(controls, name, &harness::Control::name);
    ASSERT_NE(stick, controls.end()) << name;
    (*this)->Down(0, stick->pixel);
    (*this)->RunFrames(1);
    (*this)->Move(0, stick->pixel + direction.Normalized() * kFullDeflection);
  }

  void ReleaseStick() {
    (*this)->Up(0);
    (*this)->RunFrames(3);
  }

  // Press and release are both fed before the next frame, so the key counts as struck and not as
  // held.
  void Hit(const char* key) {
    input::FeedKey(key, true);
    input::FeedKey(key, false);
    (*this)->RunFrames(3);
  }

  // Leaves out everything else on screen, such as Home or Dismiss. An empty set therefore means
  // that no titan is being driven, and as a set it compares with a Model's controls in any order.
  Names TitanControls() {
    const Names all{"Drive", "Aim", "Skill", "Ultimate", "Transform"};
    Names shown;
    for (const auto& control : (*this)->Controls()) {
      if (all.contains(control.name)) shown.insert(control.name);
    }
    return shown;
  }

 private:
  float Floor() const { return yard_ ? 0 : GridRoom::kFloor; }

  std::optional<Sandbox> yard_;
  std::optional<GridRoom> room_;
};

// Null both when there is no popup and when the popup has no titan.
Ref<Titan> Bound() {
  const auto popup = FindFirst<titans::ControlPopup>();
  return popup ? popup->CurrentTitan : nullptr;
}

/// The limbs there are now, to be looked at again later.
class Victims {
 public:
  /// Hurt, burning, limp, torn off or gone.
  bool AnyHarmed() const { return Conditions() != before_; }

 private:
  using Condition = std::tuple<int, bool, bool, bool>;

  std::vector<Condition> Conditions() const {
    std::vector<Condition> conditions;
    for (const auto& limb : limbs_) {
      // A limb that is gone adds no entry, which makes the list shorter than before_ and so counts
      // as harm too.
      if (!limb) continue;
      // The last two values are true when the part is missing: a limb without its hinge is torn
      // off, one without its motor is limp.
      conditions.emplace_back(limb->State().curentHealth(), limb->textureHandle->isFiring, !limb->Get<HingeJoint>(),
                              !limb->Get<fighters::BalanceMotor>());
    }
    return conditions;
  }

  // Has to stay above before_: members are initialized in the order of declaration, and Conditions
  // reads limbs_. Limbs that appear later are not watched.
  std::vector<Ref<body::LimbBase>> limbs_ = FindAll<body::LimbBase>();
  std::vector<Condition> before_ = Conditions();
};

struct Model {
  TestScene scene;
  std::string name;
  Names controls;
};

// The two rooms share seven titans with equal controls. The jukebox is listed apart because it has
// a skill in the grid room only, and the angel because it appears in that room only. That makes 17
// cases.
std::vector<Model> Models() {
  std::vector<Model> models;
  for (const TestScene scene : {kKelmar, kGridRoom}) {
    models.push_back({scene, "Cuckoo Colossus", {"Drive", "Skill"}});
    models.push_back({scene, "Old Furnace", {"Drive", "Aim", "Skill"}});
    models.push_back({scene, "X-Ray Owl", {"Drive", "Aim", "Skill"}});
    models.push_back({scene, "Big Riveter", {"Drive", "Aim", "Skill", "Transform"}});
    models.push_back({scene, "Rivet Dozer", {"Drive", "Transform"}});
    models.push_back({scene, "Lord Lighthouse", {"Drive", "Aim", "Skill", "Ultimate", "Transform"}});
    models.push_back({scene, "Lightship", {"Drive", "Transform"}});
  }
  models.push_back({kKelmar, "Jukebox Jumbo", {"Drive", "Aim"}});
  models.push_back({kGridRoom, "Jukebox Jumbo", {"Drive", "Aim", "Skill"}});
  models.push_back({kGridRoom, "Tinsel Angel", {"Drive", "Aim", "Transform"}});
  return models;
}

// GoogleTest finds this by its name and parameter types and uses it to show the parameter; without
// it a failure would print the raw bytes of the struct.
void PrintTo(const Model& model, std::ostream* out) {
  *out << (model.scene == kKelmar ? "Kelmar " : "grid ") << model.name;
}

// Adds nothing but the parameter. The suites derived from it exist so that each can be given a
// narrower list of models.
class EveryTitan : public testing::TestWithParam<Model> {};
INSTANTIATE_TEST_SUITE_P(Titans, EveryTitan, testing::ValuesIn(Models()));

TEST_P(EveryTitan, CrossesTheRoomByStickAndBackByKeys) {
  Arena game(GetParam().scene);
  const auto titan = game.Place(GetParam().name, -4);
  const Object& figure = titan->Figure();
  const Vec2 start = figure.Position();
  game->Wait(1);
  EXPECT_LT(Distance(figure.Position(), start), 0.2F) << "it must stand still by itself";
  EXPECT_TRUE(titan->Tutorial->IsActive());

  if (GetParam().scene == kGridRoom) {
    // Lies in the way, at 1 between the start at -4 and the goal at 4, so the titan has to get
    // past it in both directions.
    ASSERT_TRUE(game.Room().Place("Cherry Bomb", localization::bottom, 1));
  }
  game.Tap(*titan);
  EXPECT_FALSE(titan->Tutorial->IsActive());
  EXPECT_EQ(game.TitanControls(), GetParam().controls);

  game.HoldStick("Drive", kRight);
  EXPECT_TRUE(game->WaitUntil([&] { return figure.Position().x > 4; }, 5)) << figure.Position().x;
  game.ReleaseStick();
  // Stays held for the whole way back, until the titan is past -4, where it began. There it must
  // be upright and at its old height.
  input::FeedKey("A", true);
  EXPECT_TRUE(game->WaitUntil([&] { return figure.Position().x < -4; }, 6)) << figure.Position().x;
  EXPECT_NEAR(figure.Angle(), 0, 5);
  EXPECT_NEAR(figure.Position().y, start.y, 0.3F);

  game->Press("Dismiss");
  EXPECT_FALSE(Bound());
  const auto controls = game->Controls();
  // Dismissing the titan's controls must bring back, or leave, the way home.
  EXPECT_NE(std::ranges::find(controls, "Home", &harness::Control::name), controls.end());
}

// Filters a fresh copy of the list, so a new row in Models joins every suite whose control it
// names. "Aim" and "Skill" leave 11 cases each.
std::vector<Model> ModelsWith(const std::string& control) {
  std::vector<Model> models = Models();
  std::erase_if(models, [&](const Model& model) { return !model.controls.contains(control); });
  return models;
}

class AimingTitan : public EveryTitan {};
INSTANTIATE_TEST_SUITE_P(Titans, AimingTitan, testing::ValuesIn(ModelsWith("Aim")));

TEST_P(AimingTitan, PointsItsArmsAndHarmsWhatTheyPointAt) {
  Arena game(GetParam().scene);
  const auto titan = game.Drive(GetParam().name, 3);
  input::FeedKey("Right", true);
  game->Wait(0.6F);
  // Arm angles count from hanging straight down: 90 points right, and -45 down and to the left.
  // Aiming right raises the left hand, aiming left the right one, while the other hangs at 0.
  EXPECT_NEAR(titan->leftHand->Angle(), 90, 15);
  input::FeedKey("Right", false);

  game.AddVictim(GetParam().scene == kKelmar ? -1.4F : -0.5F);
  const Victims victims;
  game.HoldStick("Aim", {-1, -1});
  EXPECT_TRUE(game->WaitUntil([&] { return victims.AnyHarmed(); }, 2));
  // Harm can come while the arm is still swinging, so it gets a moment to settle before its angle
  // is read.
  game->Wait(0.3F);
  EXPECT_NEAR(titan->rightHand->Angle(), -45, 15);
  EXPECT_NEAR(titan->leftHand->Angle(), 0, 15);
}

class SkilledTitan : public EveryTitan {};
INSTANTIATE_TEST_SUITE_P(Titans, SkilledTitan, testing::ValuesIn(ModelsWith("Skill")));

TEST_P(SkilledTitan, HarmsRagdollsWithEachSkillAndGivesControlBack) {
  for (const bool ultimate : {false, true}) {
    if (ultimate && !GetParam().controls.contains("Ultimate")) continue;
    // A new room for each skill, so that harm done by the first cannot pass for harm done by the
    // ultimate.
    Arena game(GetParam().scene);
    const auto titan = game.Drive(GetParam().name, 0);
    const float standing = game.Height(titan->Figure());
    // The jukebox's volley goes straight down.
    for (const float x : {-4.5F, GetParam().name == "Jukebox Jumbo" ? 2.7F : 4.5F}) game.AddVictim(x);
    const Victims victims;

    // The yard is played by keys and the grid room by buttons, so both ways of starting a skill
    // are covered.
    GetParam().scene == kKelmar ? game.Hit(ultimate ? "G" : "F") : game->Press(ultimate ? "Ultimate" : "Skill");
    ASSERT_TRUE(titan->isAttack);
    ASSERT_TRUE(game->WaitUntil([&] { return !titan->isAttack; }, 14));
    EXPECT_EQ(game.TitanControls(), GetParam().controls);
    // Harm may follow the attack, for instance from something thrown that has yet to land, so it
    // is waited for even after control is back.
    EXPECT_TRUE(game->WaitUntil([&] { return victims.AnyHarmed(); }, 4)) << ultimate;
    EXPECT_TRUE(game->WaitUntil([&] { return std::abs(game.Height(titan->Figure()) - standing) < 0.7F; }, 3));
  }
}

TEST(Titans, TheClockFreezesFightersHoweverFarAway) {
  Arena game(kKelmar);
  game.Drive("Cuckoo Colossus", -6);
  game.AddVictim(17);
  const auto fighter = FindFirst<Kelmar::RagdollController>();
  game->Press("Skill");
  // Expecting a timeout makes this a wait of the full 4.8 seconds with the fighter still free. The
  // freeze must then come within 0.4 more, at about 5 seconds, with 23 units between the two.
  EXPECT_FALSE(game->WaitUntil([&] { return !fighter->icanMove; }, 4.8F));
  EXPECT_TRUE(game->WaitUntil([&] { return !fighter->icanMove; }, 0.4F));
}

TEST(Titans, TheOwlTurnsEveryWalkerIntoASkeleton) {
  Arena game(kGridRoom);
  const auto owl = game.Drive("X-Ray Owl", 0);
  game.AddVictim(-5);
  game->Press("Skill");
  game->Wait(11);
  // Joins while the skill is already running and must be changed as well when it ends, so the
  // skill cannot settle its targets at the start.
  const auto late = game.Room().AddWalker({6, -3.4F});
  EXPECT_FALSE(late->isSkeleton);
  ASSERT_TRUE(game->WaitUntil([&] { return !owl->isAttack; }, 3));
  EXPECT_TRUE(late->isSkeleton);
}

TEST(Titans, TheYardOffersATitanOnce) {
  Arena game(kKelmar);
  // Arena has already loaded the yard once, so the offer is armed again here and the room loaded
  // anew. After it is taken, a further load must not repeat it.
  prefs::SetInt("NewCharacterKM", 0);
  game->Load(kKelmar);
  game->RunFrames(2);
  game->Press("Try titan");
  EXPECT_EQ(FindAll<Titan>().size(), 1U);
  game->Load(kKelmar);
  game->RunFrames(2);
  EXPECT_FALSE(game->Shows("New titan!"));
}

TEST(Titans, TheOwlHoversUntilALimbComesWithinReach) {
  Arena game(kKelmar);
  const auto owl = game.Drive("X-Ray Owl", 3);
  game->Press("Skill");
  // Without a limb in reach the attack has no end of its own. Once a victim is there, it ends
  // between 8.7 and 9.2 seconds later.
  game->Wait(14);
  EXPECT_LT(Distance(owl->Figure().Position(), {3, 5}), 0.3F);
  EXPECT_TRUE(game.TitanControls().empty());
  EXPECT_TRUE(owl->Tutorial->IsActive()) << "it must show the way back to the controls";
  game.AddVictim(-3);
  EXPECT_FALSE(game->WaitUntil([&] { return !owl->isAttack; }, 8.7F));
  EXPECT_TRUE(game->WaitUntil([&] { return !owl->isAttack; }, 0.5F));
}

TEST(Titans, TheVolleyFiresFifteenShotsFromAlternateSides) {
  for (const TestScene scene : {kKelmar, kGridRoom}) {
    SCOPED_TRACE(scene == kKelmar ? "Kelmar" : "grid");
    Arena game(scene);
    const auto titan = game.Drive("Big Riveter", 0);
    std::set<int> seen;
    std::vector<float> times;
    std::string sides;
    titan->AttackSkill1();
    // Starts at one frame, not zero, because a frame is run before each look. The first rocket is
    // due at 0.5 seconds and the fifteenth at 1.9, which leaves 14 gaps of 0.1.
    for (float time = kFrameSeconds; titan->isAttack && time < 3; time += kFrameSeconds) {
      game->RunFrames(1);
      for (const auto& rigid : FindAll<RigidBody>()) {
        // A rocket is in the list for many frames; its id makes it count only once.
        if (rigid->object().name != "Wandering Rocket" || !seen.insert(rigid->Id()).second) continue;
        times.push_back(time);
        // The titan stands at 0 with its right hand on the side of negative x.
        sides += rigid->Position().x < 0 ? 'R' : 'L';
      }
      // Holds Escape from the first rocket until the second, which dismisses the popup in
      // mid-volley. The remaining shots must still come.
      input::FeedKey("Escape", times.size() == 1);
    }
    ASSERT_EQ(sides, "RLRLRLRLRLRLRLR");
    EXPECT_NEAR(times.front(), 0.5F, 0.04F);
    EXPECT_NEAR(times.back(), 1.9F, 0.04F);
    EXPECT_FALSE(titan->isAttack);
    EXPECT_TRUE(game.TitanControls().empty()) << "a dismissed popup must stay away";
  }
}

TEST(Titans, AKelmarChangeOfFormKeepsItsTimesAndLeavesOtherTitansAlone) {
  Arena game(kKelmar);
  const auto winged = game.Place("Lord Lighthouse", 7);
  const auto other = game.Place("Big Riveter", -4);
  const auto transformer = FindFirst<titans::Transformer>();
  game.Tap(*winged);
  // Kept now, because the titan will be gone when the place of its new form is checked.
  const float x = winged->Figure().Position().x;
  game->Press("Transform");
  const int64_t pressed = game->Frames();
  // Counts from the press and not from the wait before, so the expected times are points on one
  // timeline: hole at 0.5, old form gone at 1, new form there at 4 and bound at 4.5. A wait that
  // times out shows up as a wrong time.
  const auto secondsUntil = [&](const std::function<bool()>& done) {
    game->WaitUntil(done, 5);
    return static_cast<float>(game->Frames() - pressed) * kFrameSeconds;
  };

  EXPECT_NEAR(secondsUntil([&] { return transformer->Hole->IsAlive(); }), 0.5F, 0.07F);
  EXPECT_LT(Distance(transformer->Position(), {7, 0}), 0.1F);
  // Asks for a second change while the first is running. It must have no effect: the other titan
  // is still there at the end.
  transformer->TransferGunnerTitan(*other, -4);
  EXPECT_NEAR(secondsUntil([&] { return !winged; }), 1, 0.07F);
  EXPECT_NEAR(secondsUntil([] { return FindAll<Titan>().size() == 2; }), 4, 0.07F);
  const auto car = FindAll<Titan>().back();
  EXPECT_LT(Distance(car->Figure().Position(), {x, 3}), 0.1F);
  EXPECT_NEAR(secondsUntil([&] { return Bound() == car; }), 4.5F, 0.07F);
  EXPECT_EQ(car->Kind(), 7);
  ASSERT_TRUE(other);

  game.Tap(*other);
  // Kind 4 turns into 5 and back again, while the car made by the first change stays in place.
  for (const int kind : {5, 4}) {
    game.Hit("T");
    EXPECT_TRUE(game->WaitUntil([&] { return Bound() && Bound()->Kind() == kind; }, 5));
  }
  EXPECT_TRUE(car);
}

TEST(Titans, AGridTitanChangesThereAndBackWhetherOrNotTheMiddleIsFree) {
  for (const bool middleTaken : {false, true}) {
    Arena game(kGridRoom);
    if (middleTaken) {
      game.Room().AddWalker({0, 0});
      SpawnItemController::Instance()->maxRangeFit = 1;
    } else {
      game->Load(kGridRoom);  // Furnished as the game starts it, with a ragdoll dropped through the middle.
      game.Room().OwnEverything();
      game->Wait(1.5F);
    }
    // Without a ragdoll at this point, the last check, that the changes spared them, would prove
    // nothing.
    ASSERT_FALSE(FindAll<RagdollController>().empty());
    const int kind = game.Drive(middleTaken ? "Big Riveter" : "Lord Lighthouse", 5)->Kind();
    for (const int next : {kind + 1, kind}) {
      game->Press("Transform");
      ASSERT_TRUE(game->WaitUntil([&] { return Bound() && Bound()->Kind() == next; }, 5));
      EXPECT_EQ(FindAll<Titan>().size(), 1U);
      // The new form comes up in the middle if that is free, and otherwise where the old one
      // stood, at 5.
      EXPECT_NEAR(SpawnItemController::Instance()->CurrentTitan->Position().x, middleTaken ? 5 : 0, 0.6F);
    }
    EXPECT_FALSE(FindAll<RagdollController>().empty());
  }
}

TEST(Titans, ANewFormKeepsItsHintUntilItIsTapped) {
  for (const TestScene scene : {kKelmar, kGridRoom}) {
    Arena game(scene);
    const int kind = game.Drive("Lord Lighthouse", 5)->Kind();
    game->Press("Transform");
    ASSERT_TRUE(game->WaitUntil([&] { return Bound() && Bound()->Kind() == kind + 1; }, 6));
    // The popup binds the new form by itself, so being bound is not enough to retire the hint.
    // Only a tap sets the preference, which is stored under the figure's name.
    const auto car = Bound();
    EXPECT_TRUE(car->Tutorial->IsActive()) << "the change of form is no tap on the car";
    EXPECT_EQ(prefs::GetInt(car->Figure().name), 0);
    game.Tap(*car);
    EXPECT_FALSE(car->Tutorial->IsActive());
    EXPECT_EQ(prefs::GetInt(car->Figure().name), 1);
    EXPECT_EQ(Bound(), car);
  }
}

TEST(Titans, TheAngelThrowsOnFootAndFiresLasersInFlight) {
  Arena game(kGridRoom);
  const auto angel = game.Drive("Tinsel Angel", -4);
  const auto beams = [] { return FindAll<lazerBeam>().size(); };
  game.AddVictim(-0.8F);
  const Victims victims;
  game.HoldStick("Aim", {1, -1});
  // Also stops at the first beam, so a laser fired on foot is caught by the next check instead of
  // being waited past.
  EXPECT_TRUE(game->WaitUntil([&] { return beams() > 0 || victims.AnyHarmed(); }, 2));
  EXPECT_EQ(beams(), 0U);
  game.ReleaseStick();

  game->Press("Transform");
  // Flight adds a skill that the angel does not have on foot.
  EXPECT_EQ(game.TitanControls(), (Names{"Drive", "Aim", "Skill", "Transform"}));
  game->Wait(1);
  EXPECT_EQ(angel->Figure().Descendant("wings")->Get<Skeleton>()->CurrentClip(), "Fly");
  input::FeedKey("W", true);
  EXPECT_TRUE(game->WaitUntil([&] { return game.Height(angel->Figure()) > 4; }, 2));
  game.HoldStick("Aim", kRight);
  EXPECT_TRUE(game->WaitUntil([&] { return beams() > 0; }, 1));
  EXPECT_EQ(beams(), 5U) << "between facing walls it bounces until it has five segments";
}

TEST(Titans, ARagdollThatOneIsPutOnIsLeftStandingAndCanBePushedLater) {
  for (const char* name : {"X-Ray Owl", "Rivet Dozer"}) {
    SCOPED_TRACE(name);
    Arena game(kKelmar);
    game.AddVictim(-1.3F);
    const auto head = FindFirst<Kelmar::RagdollController>()->Head();
    game->Wait(0.3F);
    const Vec2 standing = head->Position();
    const auto titan = game.Drive(name, 0.5F);
    // Drives away from the ragdoll first. The two overlap when the titan is put down, and the
    // ragdoll must not be thrown aside by that; once they have parted, driving back has to push
    // it.
    game.HoldStick("Drive", kRight);
    ASSERT_TRUE(game->WaitUntil([&] { return titan->Figure().Position().x > 5; }, 4));
    EXPECT_LT(Distance(head->Position(), standing), 0.3F);
    game.ReleaseStick();
    game.HoldStick("Drive", kLeft);
    EXPECT_TRUE(game->WaitUntil([&] { return Distance(head->Position(), standing) > 1; }, 5));
  }
}

TEST(Titans, TheEraserRemovesOneWithoutTakingItsControls) {
  Arena game(kKelmar);
  // Not driven, so no controls are up beforehand, and the tap that erases must not bring them up
  // either.
  const auto titan = game.Place("Old Furnace", 0);
  game->Press("Erase");
  game.Tap(*titan);
  EXPECT_FALSE(titan);
  EXPECT_TRUE(game.TitanControls().empty());
}

TEST(Titans, InTheEditPhaseATapDrivesOneAndAHoldCarriesItToTheBin) {
  Arena game(kGridRoom);
  const auto titan = game.Place("Big Riveter", 0);
  game->Press("PlayPause");
  game->Wait(0.3F);
  const auto controls = game->Controls();
  const auto bin = std::ranges::find(controls, "Bin", &harness::Control::name);
  ASSERT_NE(bin, controls.end());
  game.Tap(*titan);
  EXPECT_EQ(Bound(), titan);

  // Pressing for 0.6 seconds turns the touch into a carry, where the short tap above only bound
  // the titan. The pause over the bin lets the titan arrive before it is let go.
  game->Down(0, game->Screen(titan->Figure().Position()));
  game->Wait(0.6F);
  game->Glide(0, bin->pixel, 0.3F);
  game->Wait(0.1F);
  game->Up(0);
  EXPECT_TRUE(game->WaitUntil([&] { return !titan; }, 1));
  EXPECT_TRUE(game.TitanControls().empty());
}

TEST(Titans, TheWindSkillBlowsAHomingBallAboutButNotThroughTheFloorAndWall) {
  Arena game(kGridRoom);
  ASSERT_TRUE(game.Room().Place("Homing Ball", localization::bottom, -2.7F));
  game->Wait(4);  // Out of its hatch, beside the titan and below its middle.
  const auto ball = FindFirst<SoulEaterCotroller>()->ball;
  const Vec2 resting = ball->Position();
  const auto titan = game.Drive("Lord Lighthouse", 0);
  // The ball has to rest to the left of the titan and below its middle, so that the wind drives it
  // at the wall and floor checked afterwards.
  ASSERT_GT(titan->Figure().Position().y, resting.y);

  game->Press("Skill");
  ASSERT_TRUE(game->WaitUntil([&] { return !titan->isAttack; }, 5));
  game->Wait(1);
  const Vec2 at = ball->Position();
  EXPECT_GT(at.x, -GridRoom::kWall) << at.x;
  EXPECT_GT(at.y, GridRoom::kFloor) << at.y;
  EXPECT_GT(Distance(at, resting), 1) << "the wind must have moved it";
}

TEST(Titans, TheHintIsRetiredForAllTitansOfOneName) {
  Arena game(kKelmar);
  game.Drive("Old Furnace", -5);
  game->Press("Dismiss");
  // Placed but not tapped: its hint is already gone because another titan of the same name was
  // tapped before.
  EXPECT_FALSE(game.Place("Old Furnace", 0)->Tutorial->IsActive());
  EXPECT_TRUE(game.Place("X-Ray Owl", 5)->Tutorial->IsActive());
}

TEST(Titans, AGentleAimFiresOnlyTheDelayedFirstShot) {
  for (const auto& [name, shot, expected] : {std::tuple{"Jukebox Jumbo", "Note", 2U}, {"Big Riveter", "Rivet", 1U}}) {
    Arena game(kKelmar);
    const auto titan = game.Place(name, 0);
    std::set<int> shots;
    for (int aim = 0; aim < 2; ++aim) {
      // An empty aim ends the one before, so each round begins a new aim. Arm is then repeated
      // every frame, as a held stick would do.
      titan->Arm({});
      for (int frame = 0; frame < 80; ++frame) {
        titan->Arm({0.3F, 0});
        game->RunFrames(1);
        for (const auto& rigid : FindAll<RigidBody>()) {
          if (rigid->object().name == shot) shots.insert(rigid->Id());
        }
      }
    }
    // Counts both rounds together: two notes or one rivet in 160 frames of aiming, so a weak aim
    // never goes on to steady fire.
    EXPECT_EQ(shots.size(), expected) << name;
  }
}

}  // namespace
