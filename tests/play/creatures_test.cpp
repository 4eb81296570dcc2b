// The creatures of all three bars, placed by touch and left to themselves.
#include "core/layers.h"
#include "creatures/grid/fish.h"
#include "creatures/kelmar/fish.h"
#include "creatures/plovik/animal_body.h"
#include "creatures/plovik/animal_controller.h"
#include "engine/ui/slider.h"
#include "machines/grid/power_manager.h"
#include "support/grid_room.h"
#include "support/limbs.h"
#include "support/sandbox.h"
#include "weapons/explosives.h"
#include "weapons/ranged_weapon.h"

using namespace engine;

namespace {

// The longest a hunt may take, not a fixed wait: WaitUntil ends as soon as its condition holds.
constexpr float kHuntSeconds = 15;
// Placed by these names in both the Kelmar and the grid test. A name that ends in "Shark" also has
// to lie still out of water first, which takes in Shark and Big Shark but not Piranha.
constexpr const char* kSkeletonKinds[] = {"Zombie",  "Giant Zombie", "Deer",     "Deer Duck",
                                          "Piranha", "Shark",        "Big Shark"};

// Summed over every limb in the scene, so a wound to any of them shows, whichever ragdoll it
// belongs to.
int LimbHealth() {
  int sum = 0;
  for (const auto& limb : FindAll<body::LimbBase>()) sum += HealthOf(limb);
  return sum;
}

bool DrawsBlood(TestGame& game, float seconds = kHuntSeconds) {
  // Measured at the call, so harm done earlier does not count.
  const int before = LimbHealth();
  return game.WaitUntil([&] { return LimbHealth() != before; }, seconds);
}

// The first wait lets the shark come to rest. DrawsBlood then serves as the second wait: it
// returns false only after its whole second has passed, so the distance is what the shark moved in
// that time.
void ExpectToLieStill(TestGame& game, const Component& shark) {
  game.Wait(1.5F);
  const Vec2 stranded = shark.Position();
  EXPECT_FALSE(DrawsBlood(game, 1));
  EXPECT_LT(Distance(shark.Position(), stranded), 0.05F);
}

// Counts by the end of the object's name throughout the scene, whatever the pieces came from.
size_t PiecesLyingAbout() {
  return std::ranges::count_if(FindAll<RigidBody>(),
                               [](auto& body) { return body->object().name.ends_with(" piece"); });
}

TEST(Creatures, PlovikKindsFindARagdollAndFallApartWhenShot) {
  for (const char* name : {"Bee", "Leech", "Piranha"}) {
    SCOPED_TRACE(name);
    // A new game for each kind, so the pieces counted at the end cannot be left over from the kind
    // before.
    Sandbox game(kPlovik);
    Stand(game, "plovik/ragdolls/dummy", 2);
    const auto creature = game.Place(name, {-2, 1});
    ASSERT_TRUE(creature);
    EXPECT_TRUE(DrawsBlood(game));

    const auto gun = game.Spawn("plovik/firearms/laser_gun", {-6, 6})->Get<weapons::RangedWeapon>();
    // With the limbs gone, none of them can stop the shot between the muzzle and the creature.
    for (const auto& limb : FindAll<body::Limb>()) limb->object().Destroy();
    creature->SetPosition(gun->shootPoint->Position() + Vec2{1.5, 0});
    gun->SingleShoot();
    EXPECT_TRUE(game.WaitUntil([&] { return !creature; }, 1.2F));
    EXPECT_GE(PiecesLyingAbout(), 6U);
  }
}

TEST(Creatures, EveryKindOfWeaponKillsAPlovikCreatureAndBreaksItApart) {
  Sandbox game(kPlovik);
  // `use` sets the weapon off and returns the place for the bee. It runs before the bee is
  // spawned, so the bee appears in the way of an attack already under way.
  const auto expectKill = [&](const std::string& item, Vec2 weaponAt, const std::function<Vec2(Object&)>& use) {
    const auto weapon = game.Spawn(item, weaponAt);
    game.RunFrames(2);
    // Pieces of earlier kills may still lie about in this shared game, so the test asks for more
    // than before and not for a fixed number.
    const size_t piecesBefore = PiecesLyingAbout();
    const auto bee = game.Spawn("plovik/creatures/bee", use(*weapon));
    EXPECT_TRUE(game.WaitUntil([&] { return !bee || !bee->Get<Plovik::AnimalController>(); }, 1)) << item;
    EXPECT_GT(PiecesLyingAbout(), piecesBefore) << item << " must break it apart";
    // The guns all take the same place, so the weapon and whatever is on the creature layer are
    // removed before the next one comes.
    for (const auto& body : FindAll<RigidBody>()) {
      if (body->object().Layer() == layers::kCreature || body->object().IsWithin(weapon ? *weapon : *bee))
        body->object().Destroy();
    }
    game.Wait(1);
  };
  for (const std::string gun : {"pistol", "shotgun", "bow", "crossbow", "flamethrower", "acid_gun"}) {
    expectKill("plovik/firearms/" + gun, {-4, 5}, [](Object& weapon) {
      const auto firearm = weapon.Get<weapons::RangedWeapon>();
      // Held fast, the gun cannot fall or recoil, and the bee's place worked out from its muzzle
      // stays right.
      weapon.Get<RigidBody>()->SetFreezeAll(true);
      firearm->SingleShoot();
      return firearm->shootPoint->Position() + Vec2{1.5, 0};
    });
  }
  expectKill("plovik/melee/sword", {4, 6}, [](Object& sword) {
    // At this speed the 1.5 down to the bee takes about 0.1 seconds.
    sword.Get<RigidBody>()->SetVelocity({0, -15});
    return sword.Position() + Vec2{0.6, -1.5};
  });
  expectKill("plovik/explosives/grenade", {4, 3}, [](Object& grenade) {
    // Set before the grenade is activated, so that it goes off well within the second that
    // expectKill waits.
    grenade.Get<weapons::Explosives>()->delayTime = 0.1F;
    grenade.Get<weapons::Explosives>()->ExplosivesActive();
    return grenade.Position() + kRight;
  });
}

TEST(Creatures, KelmarKindsHuntAndWearOut) {
  for (const std::string name : kSkeletonKinds) {
    SCOPED_TRACE(name);
    Sandbox game(kKelmar);
    Stand(game, "kelmar/ragdolls/human", 4);
    const auto placed = game.Place(name, {-3, 1});
    ASSERT_TRUE(placed);
    const auto creature = placed->Get<Kelmar::AnimalKelmarController>();
    if (name.ends_with("Shark")) {
      ExpectToLieStill(game, *creature);
      game.Press("WaterLevel");  // Placing a fish has brought it up.
    }
    // Lowered only after the shark has been tested on dry ground. No weapon is used here: hunting
    // has to use up what is left.
    creature->health = 1;
    EXPECT_TRUE(DrawsBlood(game));
    EXPECT_TRUE(game.WaitUntil([&] { return !placed; }, kHuntSeconds));
    // A Big Shark leaves three small ones behind when it goes; the other kinds, the plain Shark
    // among them, leave none.
    EXPECT_EQ(FindAll<SmallSharkKelmarController>().size(), name == "Big Shark" ? 3U : 0U);
  }
}

TEST(Creatures, GridKindsHuntInThePlayPhaseAndWearOut) {
  for (const std::string name : kSkeletonKinds) {
    SCOPED_TRACE(name);
    GridRoom room;
    room.OwnEverything();
    room.AddWalker({3, -3.4});
    room.Edit();
    room.Pick(name);
    const auto placed = room.TapAt({-4, -2});
    ASSERT_TRUE(placed);
    const auto creature = placed->GetInTree<grid::Creature>();
    room.Wait(0.2F);
    // In the edit phase a creature must not choose a target, even with a walker in the room; the
    // hunt starts with Play.
    EXPECT_FALSE(creature->currentTarget);
    room.Play();
    if (name.ends_with("Shark")) {
      PowerManager::Instance()->waterLevel->SetValue(0);  // Placing a shark has brought up the slider, and some water.
      ExpectToLieStill(room, *creature);
      room.Press("WaterLevel");
    }
    creature->health = ItemController::kEnergyPerAction;
    EXPECT_TRUE(DrawsBlood(room));
    EXPECT_TRUE(room.WaitUntil([&] { return !placed; }, kHuntSeconds));
    EXPECT_EQ(FindAll<SmallSharkController>().size(), name == "Big Shark" ? 3U : 0U);
  }
}

}  // namespace
