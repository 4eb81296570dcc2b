/*
 * Tries the stabbing and explosive items of both scenes on a ragdoll standing at x = 0. Catalogue
 * says for each item how it is used and what it should do; SpotFor chooses where it is placed,
 * PutToUse works it with touches, and Range::Shows looks for the effect on the limbs or, for
 * smoke, among the particles. A separate test compares the catalogue with the item bars, so that
 * neither can grow without the other. The tests after that look at aiming, holding, walls and
 * projectiles.
 */
#include <set>

#include "body/body_texture_handle.h"
#include "controls/grab_tool.h"
#include "controls/kelmar/item_bar_controller.h"
#include "controls/plovik/item_bar_controller.h"
#include "engine/graphics/particle_emitter.h"
#include "fighters/held_weapon.h"

#include "support/limbs.h"
#include "support/sandbox.h"
#include "weapons/explosives.h"
#include "weapons/melee_attack.h"

using namespace engine;

namespace {

// The ways PutToUse works an item. With kLeave the item has to act by itself once it is placed;
// kActivate goes through the button of the panel; kDropVictimOn and kThrowVictimAt move the
// ragdoll and leave the item alone.
enum Use { kThrust, kDragInto, kDropVictimOn, kThrowVictimAt, kLeave, kActivate, kLight, kTouchGrenade };
enum Effect { kWound, kFrost, kFire, kAcid, kPush, kSmoke };

struct Case {
  TestScene scene;
  std::string item;
  Use use;
  Effect effect;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter of a
// failed test.
void PrintTo(const Case& each, std::ostream* out) { *out << each.item; }

// The same item can need different handling in the two scenes: a Grenade has to be activated in
// kPlovik and goes off by itself in kKelmar. The list holds the 23 rows below and 15 shared ones
// for each scene, 53 in all.
std::vector<Case> Catalogue() {
  std::vector<Case> cases = {
      {kPlovik, "Razor", kThrust, kWound},
      {kPlovik, "Needle", kThrust, kWound},
      {kPlovik, "Hover Saw", kDragInto, kWound},
      {kPlovik, "Spring Glove", kLeave, kPush},
      {kPlovik, "Grenade", kActivate, kWound},
      {kPlovik, "Time Bomb", kActivate, kWound},
      {kPlovik, "Fire Bottle", kActivate, kFire},
      {kPlovik, "Acid Grenade", kActivate, kAcid},
      {kPlovik, "Air Bomb", kActivate, kPush},
      {kPlovik, "Smoke Bomb", kActivate, kSmoke},
      {kPlovik, "Banana Bomb", kActivate, kWound},
      {kPlovik, "Petrol Can", kActivate, kFire},
      {kPlovik, "Missile", kActivate, kWound},
      {kPlovik, "Balloon", kTouchGrenade, kWound},
      {kKelmar, "Bat", kThrust, kPush},
      {kKelmar, "Grenade", kLeave, kWound},
      {kKelmar, "Fire Bottle", kLeave, kFire},
      {kKelmar, "Acid Grenade", kLeave, kAcid},
      {kKelmar, "Smoke Bomb", kLeave, kSmoke},
      {kKelmar, "Banana Bomb", kLeave, kWound},
      {kKelmar, "Petrol Can", kLight, kFire},
      {kKelmar, "Robo Bomb", kLeave, kWound},
      {kKelmar, "Balloon Bomb", kDragInto, kWound},
  };
  for (const TestScene scene : {kPlovik, kKelmar}) {
    for (const char* item : {"Sword", "Battle Axe", "Power Hammer", "Stake", "Match", "Chainsaw", "Drill", "Giant Bolt",
                             "Golden Staff", "Hatchet", "Icicle"}) {
      cases.push_back({scene, item, kThrust, kWound});
    }
    cases.push_back({scene, "Ice Sword", kThrust, kFrost});
    cases.push_back({scene, "Buzz Saw", kDropVictimOn, kWound});
    cases.push_back({scene, "Spike Wall", kThrowVictimAt, kWound});
    cases.push_back({scene, "Bomb", kLeave, kWound});
  }
  return cases;
}

/// A sandbox with a ragdoll standing at x = 0.
class Range : public Sandbox {
 public:
  /// The item is placed first, since a tap close to a ragdoll would grab that instead.
  explicit Range(TestScene scene, const std::string& itemName = "", Vec2 spot = {-4.5, 0.8}) : Sandbox(scene) {
    // Without a name the item stays empty, and the test places what it needs itself.
    if (!itemName.empty()) item = Place(itemName, spot);
    victim = Stand(*this, scene == kPlovik ? "plovik/ragdolls/dummy" : "kelmar/ragdolls/human");
    // Kept as Refs, so that a limb destroyed later can be told from one that is merely unhurt.
    limbs_ = victim->GetAllInTree<body::Limb>();
  }

  /// Takes the weapon by its grip, lifts it to `at` and points it with a second finger.
  void HoldPointing(Object& weapon, Vec2 at, Vec2 reach) {
    Grab(weapon.Position());
    DragTo(at, 0.3F);
    // Both fingers are still down on return. Thrust moves these same two, 0 on the grip and 1 on
    // the aim.
    Down(1, Screen(at + reach));
    Wait(0.2F);
  }

  /// Moves both fingers at 12 units a second.
  void Thrust(Vec2 from, float toX, Vec2 reach) {
    // The fingers keep the same distance from each other, so the weapon does not turn on the way.
    // Going from x = -4 to 0 takes a third of a second. It moves to the right only and does
    // nothing if it starts at or beyond toX.
    for (Vec2 at = from; at.x < toX; at.x += 12 * kFrameSeconds) {
      Move(0, Screen(at));
      Move(1, Screen(at + reach));
      RunFrames(1);
    }
  }

  bool Shows(Effect effect) const {
    if (effect == kSmoke) {
      return std::ranges::any_of(FindAll<ParticleEmitter>(), [](const auto& each) {
        // The word template is needed because the type of each is not known until the lambda is
        // used. Only emitters that belong to an explosive count, and more than 20 particles are
        // asked for, so a few stray ones do not pass for smoke.
        return each->template GetInParents<weapons::Explosives>() && each->ParticleCount() > 20;
      });
    }
    return std::ranges::any_of(limbs_, [effect](const Ref<body::Limb>& limb) {
      // Has to come first, as nothing can be read from a limb that is gone. Losing one is a wound
      // but proves no other effect.
      if (!limb) return effect == kWound;
      if (effect == kFrost) return limb->Get<body::BodyTextureHandle>()->IsFrozen();
      if (effect == kFire) return limb->textureHandle->isFiring;
      if (effect == kAcid) return limb->object().Child("limb_acid") != nullptr;
      // A push has to be to the right, which is why the items are placed to the left of the
      // ragdoll. Any other effect that gets this far is a wound.
      return effect == kPush ? limb->Get<RigidBody>()->Velocity().x > 4 : limb->hurt;
    });
  }

  Ref<Object> item;
  Ref<Object> victim;

 private:
  std::vector<Ref<body::Limb>> limbs_;
};

// The first rule that fits wins. Items that are swung, dragged or travel by themselves start at x
// = -4.5; the rest lie at -1.3, near enough to reach the ragdoll. A Plovik Grenade gets -1.3,
// while the Missile, activated in the same way, gets -4.5.
Vec2 SpotFor(const Case& each) {
  if (each.use == kThrowVictimAt) return {-4.5, 1.5};
  if (each.item == "Spring Glove") return {-2.2, 0.4};
  const bool needsRoom = each.use == kThrust || each.use == kDragInto || each.use == kDropVictimOn ||
                         each.item == "Missile" || each.item == "Robo Bomb";
  return {needsRoom ? -4.5 : -1.3, 0.8};
}

void PutToUse(Range& game, const Case& each) {
  // Leaves before the check below, because an item that acts by itself may already have done so by
  // then.
  if (each.use == kLeave) return;
  const Ref<Object> item = game.item;
  game.Wait(0.6F);
  // Makes sure that the effect comes from the use and not from placing the item.
  EXPECT_FALSE(game.Shows(each.effect)) << "before it was used";
  if (each.use == kThrust) {
    game.HoldPointing(*item, {-4, 1.4}, {2, 0});
    // The grip ends at the ragdoll's x and the second finger two units beyond it, so the point of
    // the weapon goes right through.
    game.Thrust({-4, 1.4}, 0, {2, 0});
  } else if (each.use == kDragInto) {
    game.Grab(item->Position());
    game.DragTo({0, 1.2});
  } else if (each.use == kActivate) {
    game.TapAt(item->Position());
    game.Press("Activate");
  } else if (each.use == kLight) {
    // A Kelmar Fire Bottle breaks into flames by itself, so placing one near the can is enough to
    // light it.
    game.Place("Fire Bottle", {-3.2, 0.8});
  } else if (each.use == kTouchGrenade) {
    game.Place("Grenade", item->Position() + Vec2{-0.1, 1.5});
  } else {
    game.Grab(LimbOf(game.victim, "upper body")->Position());
    // Lifted first, so that the ragdoll is carried over the saw and does not run into it from the
    // side. The pause further down lets it stop swinging before it is dropped.
    if (each.use == kDropVictimOn) game.DragTo({-1, 3.5});
    game.DragTo({-4.5, each.use == kDropVictimOn ? 3.5 : 1.7}, each.use == kDropVictimOn ? 1 : 0.4F);
    if (each.use == kDropVictimOn) game.Wait(0.5F);
    game.Release();
  }
}

TEST(Needle, ThreadsTheLimbThatItWounds) {
  Range game(kPlovik, "Needle");
  PutToUse(game, {kPlovik, "Needle", kThrust, kWound});
  const auto thread = FindFirst<DistanceJoint>();
  ASSERT_TRUE(thread && thread->Get<body::Limb>());
  // The other end of the joint is the needle itself, so the thread ties the wounded limb to it.
  EXPECT_EQ(thread->ConnectedBody(), game.item->Get<RigidBody>());
}

class Arsenal : public testing::TestWithParam<Case> {};

TEST_P(Arsenal, DoesItsJobOnARagdoll) {
  const Case& each = GetParam();
  Range game(each.scene, each.item, SpotFor(each));
  ASSERT_TRUE(game.item);
  // Decided before the item is used, since it may be gone afterwards. Smoke is left out, because
  // its item has no blast to clear up after.
  const bool goesOff = game.item->Get<weapons::Explosives>() && each.effect != kSmoke;
  PutToUse(game, each);
  EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(each.effect); }, 5));
  if (!goesOff) return;
  // Looks at the roots of the scene for explosives that remain and for emitters that should have
  // removed themselves. Blood is excepted, as it comes from the wound and not from the item.
  const auto leftOver = [] {
    return std::ranges::any_of(SceneRoots(), [](const Object* root) {
      return root->Get<weapons::Explosives>() ||
             (root->Get<ParticleEmitter>() && root->Get<ParticleEmitter>()->destroyWhenDone &&
              root->name != "blood_splash");
    });
  };
  EXPECT_TRUE(game.WaitUntil([&] { return !leftOver(); }, 6));
}

INSTANTIATE_TEST_SUITE_P(Shipped, Arsenal, testing::ValuesIn(Catalogue()), [](const auto& each) {
  // The scene in front keeps the names apart where both have the same item, as in PlovikIceSword
  // and KelmarIceSword. Spaces are dropped because GoogleTest does not allow them in a test name.
  std::string name = (each.param.scene == kPlovik ? "Plovik" : "Kelmar") + each.param.item;
  std::erase(name, ' ');
  return name;
});

TEST(ArsenalCatalogue, TriesEveryEntryOfTheStabbingAndExplosivesTabsOfBothBars) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    Sandbox game(scene);
    std::set<std::string> inBar;
    for (const controls::Item& item : game.Items()) {
      const bool stabbing =
          scene == kPlovik ? item.IsIn(Plovik::itemCategories::Stabbing) : item.IsIn(Kelmar::itemCategories::Stabbing);
      const bool explosive = scene == kPlovik ? item.IsIn(Plovik::itemCategories::Explosives)
                                              : item.IsIn(Kelmar::itemCategories::Explosives);
      if (stabbing || explosive) inBar.insert(item.itemName);
    }
    std::set<std::string> tried;
    for (const Case& each : Catalogue()) {
      if (each.scene == scene) tried.insert(each.item);
    }
    // Comparing whole sets catches both an item of the bar that nobody tries and a row whose item
    // is not in these tabs.
    EXPECT_EQ(tried, inBar) << (scene == kPlovik ? "Plovik" : "Kelmar");
  }
}

TEST(ArsenalCatalogue, ThePlovikIceSwordAndNeedleAreNoWeaponsForFighters) {
  // These two hurt a fighter that touches them instead of being taken into its hand.
  Sandbox game(kPlovik);
  for (const auto& [item, spot] : {std::pair{"Ice Sword", Vec2{-4, 1}}, {"Needle", Vec2{4, 1}}}) {
    const auto weapon = game.Place(item, spot);
    ASSERT_TRUE(weapon) << item;
    EXPECT_FALSE(weapon->GetInTree<fighters::RagdollWeapone>()) << item;
  }
}

TEST(Swordplay, APlovikSwordWoundsBladeFirstAndNotHiltFirst) {
  // With -1 the second finger is to the left of the grip, so the sword points backwards while it
  // still moves right.
  for (const float way : {1.0F, -1.0F}) {
    Range game(kPlovik);
    const auto sword = game.Place("Sword", {-4.5, 0.5});
    game.Wait(0.5F);
    game.HoldPointing(*sword, {-4, 1.5}, {2 * way, 0});
    // Hilt first, nothing sticks out ahead of the grip, so it has to travel on to x = 1 to hit.
    game.Thrust({-4, 1.5}, way > 0 ? -1 : 1, {2 * way, 0});
    game.Wait(0.2F);
    // Proves that the ragdoll was hit, so that the missing wound of the second round cannot be put
    // down to a miss.
    EXPECT_GT(LimbOf(game.victim, "upper body")->Position().x, 0.3F) << "it struck";
    EXPECT_EQ(game.Shows(kWound), way > 0);
  }
}

TEST(Swordplay, AnAimedWeaponStaysHeldUntilBothFingersLift) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    Range game(scene);
    const auto sword = game.Place("Sword", {-4, 0.5});
    game.Wait(0.5F);
    game.HoldPointing(*sword, {-4, 2}, {0, 2});
    EXPECT_NEAR(sword->Angle(), 90, 1);
    game.Up(0);
    game.RunFrames(1);
    EXPECT_NEAR(sword->Angle(), 90, 1);
    // The grip is still at (-4, 2) with its finger lifted. The other finger goes from straight
    // above it to (-2, 4), two right and two up, hence 45 degrees.
    game.Glide(1, game.Screen({-2, 4}), 0.2F);
    game.RunFrames(2);
    EXPECT_NEAR(sword->Angle(), 45, 1);
    EXPECT_TRUE(controls::GrabTool::Current()->holding);
    game.Up(1);
    game.RunFrames(2);
    EXPECT_FALSE(controls::GrabTool::Current()->holding);
    EXPECT_FALSE(sword->Get<RigidBody>()->IsRotationFrozen());
  }
}

TEST(Swordplay, AFlippedSwordStillPointsAtTheSecondFinger) {
  Range game(kPlovik);
  const auto sword = game.Place("Sword", {-4, 0.5});
  game.Wait(0.5F);
  game.TapAt(sword->Position());
  game.Press("Flip");
  game.Press("Done");
  game.Wait(1.5F);
  // Flipping mirrors the sword by a negative scale, so the angle alone no longer tells where it
  // points; Facing is checked for that reason.
  ASSERT_LT(sword->LocalScale().x, 0);
  game.HoldPointing(*sword, {-4, 2}, {0, 2});
  EXPECT_GT(sword->Facing().y, 0.99F);
}

TEST(Swordplay, TheStaffStretchesToTheSecondFingerAndShrinksWhenItLifts) {
  Range game(kKelmar);
  const auto staff = game.Place("Golden Staff", {-6, 0.5});
  const auto stick = staff->Child("stick")->Get<weapons::MeleeAttack>();
  game.Wait(0.5F);
  game.HoldPointing(*staff, {-6, 4}, {1, 0});
  // The values fit a scale of reach / 2.7 kept between 0.5 and 2.5: a reach of 1 gives 0.37 and is
  // raised to 0.5, and 10 gives 3.7 and is cut to 2.5.
  for (const auto& [reach, scale] : {std::pair{1.0F, 0.5F}, {2.7F, 1.0F}, {10.0F, 2.5F}}) {
    game.Move(1, game.Screen({-6 + reach, 4}));
    game.RunFrames(2);
    EXPECT_NEAR(stick->object().LocalScale().x, scale, 0.02);
  }
  // The damage is lower while the staff is being stretched and returns to 30 together with the
  // normal length.
  EXPECT_EQ(stick->implusDamage, 10);
  game.Up(1);
  game.RunFrames(2);
  EXPECT_EQ(stick->object().LocalScale().x, 1);
  EXPECT_EQ(stick->implusDamage, 30);
  // The finger on the grip has not moved, so lifting the aiming one does not drop the staff.
  EXPECT_TRUE(controls::GrabTool::Current()->holding);
  game.Release();
  EXPECT_FALSE(controls::GrabTool::Current()->holding);
}

TEST(Swordplay, TheHoverSawStaysWhereItIsLeft) {
  Range game(kPlovik);
  const auto saw = game.Place("Hover Saw", {-4, 2});
  game.Grab(saw->Position());
  game.DragTo({-2, 4});
  game.Wait(0.1F);
  game.Release();
  game.Wait(0.5F);
  // Half a second without a hold would be enough for an ordinary weapon to fall well away from
  // this point.
  EXPECT_LT(Distance(saw->Position(), {-2, 4}), 0.1F);
}

TEST(Walls, HurtARagdollThatIsThrownAtThem) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    Range game(scene);
    game.victim->Translate({16.5, 1});
    // At 25 units a second the 0.3 seconds allowed below are good for 7.5 units, which has to be
    // enough to reach the wall.
    for (const auto& limb : game.victim->GetAllInTree<RigidBody>()) limb->SetVelocity({25, 0});
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(kWound); }, 0.3F));
  }
}

TEST(TitanProjectiles, HurtWhatTheyMeetAndRemoveThemselves) {
  for (const char* name : {"lightning_slam", "lightning_ball", "shuriken", "wandering_rocket"}) {
    SCOPED_TRACE(name);
    Range game(kKelmar);
    const auto shot = game.Spawn(std::string("kelmar/projectiles/") + name, {-1.5, 1.5});
    // Not every projectile needs to have a body; one without is left to act as it was spawned.
    if (const auto rigid = shot->Get<RigidBody>()) rigid->SetVelocity({10, 0});
    EXPECT_TRUE(game.WaitUntil([&] { return !shot; }, 4));
    // Checked after the projectile has gone, which works because it is the limbs that keep the
    // wound.
    EXPECT_TRUE(game.Shows(kWound));
  }
}

}  // namespace
