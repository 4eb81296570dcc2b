/*
 * Fires the guns, bows and cannons of both sets and checks their shots by what they do to
 * ragdolls, props and shields, by how often their sounds play, and by where the weapon points.
 * Range adds the moves of a player: Take holds a gun with the first finger, AimAt puts down a
 * second one, and Lift raises either. Fingers stay down between these calls, so a test that goes
 * on with the same gun must lift them itself. Other tests skip the fingers and call SingleShoot or
 * ShotClick directly. The small Limb predicates say what counts as a hit for each kind of weapon.
 */
#include <map>
#include <set>

#include "body/limb.h"
#include "body/limb_texture.h"
#include "controls/plovik/item_bar_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/input/feed.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "support/sandbox.h"
#include "weapons/bullet.h"
#include "weapons/kelmar/howitzer_controller.h"
#include "weapons/kelmar/ranged_weapon.h"
#include "weapons/plovik/bullet_plast.h"
#include "weapons/plovik/ranged_weapon.h"

using namespace engine;

namespace {

/// Where guns are held, and a point level with it: a ragdoll's chest.
constexpr Vec2 kHand{-3, 1.3F};
// Five units to the right of the hand at the same height, so a gun held there and aimed here
// points level.
constexpr Vec2 kChest{2, 1.3F};

/// A sandbox, with the moves of someone handling a gun.
class Range : public Sandbox {
 public:
  explicit Range(TestScene scene) : Sandbox(scene), plovik_(scene == kPlovik) {}

  // Takes just an x, since both kinds of ragdoll are spawned at height 0.
  Ref<Object> AddRagdoll(float x) { return Spawn(plovik_ ? "plovik/ragdolls/dummy" : "kelmar/ragdolls/human", {x, 0}); }
  /// Spawns it from the bar and holds it with the first finger.
  Ref<weapons::RangedWeapon> Take(const std::string& item) {
    // The gun may move between being placed and being grabbed, so the finger goes to where it is
    // now and then brings it back to the hand.
    const auto gun = Place(item, kHand);
    Grab(gun->Position());
    DragTo(kHand, 0.3F);
    return gun->Get<weapons::RangedWeapon>();
  }
  void AimAt(Vec2 point) {
    // Puts the finger down afresh; to shift an aim that is already held, move finger 1 instead, as
    // the cadence test does.
    Down(1, Screen(point));
    RunFrames(1);
  }
  void Lift(int finger) {
    Up(finger);
    // Gives the gun two frames to take in the release before the caller checks anything.
    RunFrames(2);
  }
  /// How often that sound plays in the coming seconds.
  int Count(std::string_view sound, float seconds) {
    // The total runs on from earlier shots, so only the difference belongs to this wait.
    const int before = TimesPlayed(sound);
    Wait(seconds);
    return TimesPlayed(sound) - before;
  }

 private:
  // Chooses the ragdoll that belongs to the scene.
  bool plovik_;
};

using Effect = bool (*)(const body::Limb&);

bool Wounded(const body::Limb& limb) { return limb.hurt; }
bool Burning(const body::Limb& limb) { return limb.textureHandle->isFiring; }
// A hurt limb never counts as painted, whatever its colour.
bool Painted(const body::Limb& limb) { return limb.textureHandle->targetColor != Color() && !limb.hurt; }
bool Dissolving(const body::Limb& limb) {
  const Component* texture = limb.textureHandle;
  // The flag is looked up by name in the class info, so renaming the field there breaks this at
  // run time and not at compile time.
  return texture->classInfo().FindField("isAxiting")->Write(texture).AsBool();
}
bool AnyLimb(const Object& ragdoll, Effect effect) {
  // Only limbs still in the tree are asked, so one that was cut off and removed no longer counts.
  return std::ranges::any_of(ragdoll.GetAllInTree<body::Limb>(), [&](const auto& limb) { return effect(*limb); });
}

class Firearms : public testing::TestWithParam<TestScene> {};
// Without a name function the tests are numbered: 0 is Plovik and 1 is Kelmar.
INSTANTIATE_TEST_SUITE_P(BothSets, Firearms, testing::Values(kPlovik, kKelmar));

TEST_P(Firearms, EveryItemOfTheTabWorksOnARagdollAndLeavesNothingBehind) {
  // These leave a mark other than a wound; a weapon that isn't listed is checked with Wounded.
  const std::map<std::string, Effect> special{
      {"Flamethrower", Burning}, {"Acid Gun", Dissolving}, {"Paint Gun", Painted}};
  Range game(GetParam());
  // Taken before anything is spawned, so whatever is at the root of the scene later and not in
  // here came from the test.
  const std::set<Object*> furniture(SceneRoots().begin(), SceneRoots().end());
  const auto leftovers = [&] {
    std::string names;
    // The names serve twice: an empty string means a clean scene, and otherwise the failure
    // message shows what stayed.
    for (Object* root : SceneRoots()) names += furniture.contains(root) ? "" : root->name + " ";
    return names;
  };

  int tried = 0;
  for (const controls::Item& item : game.Items()) {
    const std::string& path = item.itemPrefap.Name();
    const bool cannon = path.find("/cannons/") != std::string::npos;
    // Leaves the shield and anything that is neither cannon nor firearm out of the trial.
    if (item.itemName == "Shield" || (!cannon && path.find("/firearms/") == std::string::npos)) continue;
    SCOPED_TRACE(item.itemName);
    ++tried;

    const Ref<Object> weapon = cannon ? game.Place(item.itemName, kHand) : Ref(&game.Take(item.itemName)->object());
    game.Wait(cannon ? 1.1F : 0.5F);  // Cannons load; the shot of a Kelmar gun's first touch passes.
    // Added after the wait, so that a shot from the first touch cannot be what hits it. The
    // howitzer gets its ragdoll further off than the rest.
    const auto ragdoll = game.AddRagdoll(item.itemName == "Howitzer" ? 6 : kChest.x);
    if (!cannon) game.AimAt(kChest);
    // A cannon without this component has no button to press here and must fire by itself.
    if (weapon->Get<Kelmar::ActiveCannon>()) game.Press("Fire Cannon");
    const Effect effect = special.contains(item.itemName) ? special.at(item.itemName) : Wounded;
    EXPECT_TRUE(game.WaitUntil([&] { return AnyLimb(*ragdoll, effect); }, 3));

    if (!cannon) {
      // The aiming finger goes first, so the gun stops firing while it is still held.
      game.Lift(1);
      game.Lift(0);
    }
    weapon->Destroy();
    ragdoll->Destroy();
    game.Wait(0.5F);
  }
  EXPECT_GE(tried, 16);
  // Shells, pieces and effects get up to 30 seconds to disappear on their own.
  EXPECT_TRUE(game.WaitUntil([&] { return leftovers().empty(); }, 30)) << leftovers();
}

TEST_P(Firearms, EveryGunWorksWhenARagdollPullsTheTrigger) {
  Range game(GetParam());
  for (const controls::Item& item : game.Items()) {
    if (item.itemName == "Shield" || item.itemPrefap.Name().find("/firearms/") == std::string::npos) continue;
    const auto gun = game.Spawn(item.itemPrefap.Name(), {-1, kChest.y});
    // Holds the gun in the air at chest height, where it would otherwise fall before the shot.
    gun->Get<RigidBody>()->SetKinematic(true);
    const auto ragdoll = game.AddRagdoll(kChest.x);
    game.RunFrames(1);
    gun->Get<weapons::RangedWeapon>()->SingleShoot();
    // One test serves guns of all kinds, so any of the four effects will do. The lambda captures
    // nothing, which lets it turn into the plain function pointer that Effect is.
    const Effect any = [](const body::Limb& l) { return Wounded(l) || Burning(l) || Dissolving(l) || Painted(l); };
    EXPECT_TRUE(game.WaitUntil([&] { return AnyLimb(*ragdoll, any); }, 1)) << item.itemName;
    for (Object* root : SceneRoots()) {
      // Bullets still in flight go as well, so that they cannot hit the next ragdoll.
      if (root == gun || root == ragdoll || root->Get<weapons::Bullet>()) root->Destroy();
    }
    game.Wait(0.8F);
  }
}

TEST_P(Firearms, EveryGunComesToRestLevel) {
  Range game(GetParam());
  for (const controls::Item& item : game.Items()) {
    if (item.itemPrefap.Name().find("/firearms/") == std::string::npos) continue;
    const auto gun = game.Spawn(item.itemPrefap.Name(), {0, 1.5F});
    // Time enough to fall from 1.5 and stop rocking. The shield isn't skipped here, so it too must
    // lie level.
    game.Wait(1.2F);
    EXPECT_NEAR(gun->Angle(), 0, 2) << item.itemName;
    gun->Destroy();
    game.RunFrames(1);
  }
}

TEST_P(Firearms, ShotsBreakPropsAndLightPetrol) {
  Range game(GetParam());
  const std::string set = GetParam() == kPlovik ? "plovik/" : "kelmar/";
  const auto gun = game.Spawn(set + "firearms/pistol", {-3, 0.1F});
  gun->Get<RigidBody>()->SetKinematic(true);
  for (const char* name : {"props/vase", "props/brick", "explosives/petrol_can"}) {
    const auto target = game.Spawn(set + name, {0, 0.3F});
    // Keeps the target from being knocked away, so it must break where it stands.
    target->Get<RigidBody>()->SetKinematic(true);
    game.RunFrames(1);
    gun->Get<weapons::RangedWeapon>()->SingleShoot();
    // The reference turns empty when its object is destroyed, and that is what counts as broken.
    EXPECT_TRUE(game.WaitUntil([&] { return !target; }, 0.5F)) << name;
    for (Object* root : SceneRoots()) {
      // Pieces left in the line of fire would stop the shot meant for the next target.
      if (root->name.ends_with(" piece")) root->Destroy();
    }
  }
}

TEST_P(Firearms, APistolFiresAtItsCadenceAndGoesOnWhenTheFirstFingerLifts) {
  Range game(GetParam());
  const auto gun = game.Take("Pistol");
  // Set by hand so that the counts don't hang on a shot falling right at the end of a wait: four
  // intervals take 1.96 of the 2.2 seconds below, and a fifth would end at 2.45.
  gun->shootDuration = 0.49F;
  // A gun that is held but not aimed stays silent.
  EXPECT_EQ(game.Count("shots/pistol", 0.6F), 0);

  game.AimAt(kHand + Vec2(-2, 2));
  EXPECT_EQ(game.Count("shots/pistol", 2.2F), 4);
  // Two left and two up from the hand is 135 degrees.
  EXPECT_NEAR(gun->Angle(), 135, 1);
  EXPECT_LT(gun->object().LocalScale().y, 0) << "upright while it points left";

  game.Up(0);
  game.RunFrames(1);
  // The second finger is still down, so the gun must keep its aim without the first.
  EXPECT_NEAR(gun->Angle(), 135, 1);
  game.Move(1, game.Screen(kHand + Vec2(2, 2)));
  // Two intervals take 0.98 seconds, so two shots fit and the cadence runs on through the change
  // of fingers.
  EXPECT_EQ(game.Count("shots/pistol", 1), 2);
  EXPECT_NEAR(gun->Angle(), 45, 1);

  game.Lift(1);
  EXPECT_FALSE(gun->ISGrabbing());
  // With the last finger gone the gun may turn and fall freely again.
  EXPECT_FALSE(gun->rigid->IsRotationFrozen());
  EXPECT_EQ(game.Count("shots/pistol", 0.6F), 0);
}

TEST_P(Firearms, TheTwoMouseButtonsAimAndAStoppedGunKeepsItsAimForAWhile) {
  Range game(GetParam());
  const auto gun = game.Place("Pistol", kHand)->Get<weapons::RangedWeapon>();
  const Vec2 grip = game.Screen(gun->Position());
  const Vec2 above = grip + Vec2(0, 100);
  input::FeedMouseButton(input::MouseButton::kLeft, true, grip);
  game.Wait(0.3F);
  // The left button holds the gun and the right one aims it, like the first and second finger.
  input::FeedMouseButton(input::MouseButton::kRight, true, grip);
  input::FeedMouseMove(above);
  EXPECT_EQ(game.Count("shots/pistol", 1), 3);
  // The pointer is 100 pixels straight above the grip.
  EXPECT_NEAR(gun->Angle(), 90, 1);

  input::FeedMouseButton(input::MouseButton::kRight, false, above);
  // This silent wait also brings the time to 2.8 seconds after the last aim. The rotation must
  // still be frozen then and free 0.4 seconds later, so the aim is kept for about three seconds.
  EXPECT_EQ(game.Count("shots/pistol", 2.8F), 0);
  EXPECT_TRUE(gun->rigid->IsRotationFrozen());
  game.Wait(0.4F);
  EXPECT_FALSE(gun->rigid->IsRotationFrozen());
  // The left button was never let go, so the gun stays in the hand after its aim has lapsed.
  EXPECT_TRUE(gun->ISGrabbing());
}

TEST_P(Firearms, TheMouseGoesOnFiringWhenTheLeftButtonLiftsFirst) {
  Range game(GetParam());
  const auto gun = game.Place("Pistol", kHand)->Get<weapons::RangedWeapon>();
  gun->shootDuration = 0.49F;
  const Vec2 grip = game.Screen(gun->Position());
  input::FeedMouseButton(input::MouseButton::kLeft, true, grip);
  game.Wait(0.3F);
  input::FeedMouseButton(input::MouseButton::kRight, true, grip);
  input::FeedMouseMove(grip + Vec2(0, 100));
  // The first shot comes at once, without waiting for a full interval.
  EXPECT_EQ(game.Count("shots/pistol", 0.1F), 1);

  input::FeedMouseButton(input::MouseButton::kLeft, false, grip + Vec2(0, 100));
  input::FeedMouseMove(grip + Vec2(100, 100));
  // With 0.1 seconds already gone, shots at about 0.49 and 0.98 fall into this second and the
  // next, near 1.47, doesn't.
  EXPECT_EQ(game.Count("shots/pistol", 1), 2);
  // The right button alone now holds the gun, and it lets go when that one lifts too.
  EXPECT_TRUE(gun->ISGrabbing());
  EXPECT_NEAR(gun->Angle(), 45, 1) << "it points from where the left button was let go";

  input::FeedMouseButton(input::MouseButton::kRight, false, grip + Vec2(100, 100));
  game.RunFrames(2);
  EXPECT_FALSE(gun->ISGrabbing());
  EXPECT_EQ(game.Count("shots/pistol", 0.6F), 0);
}

TEST_P(Firearms, EveryMuzzleLiesOutsideItsGun) {
  // A shot that starts inside its own gun would hit the gun first.
  Range game(GetParam());
  for (const controls::Item& item : game.Items()) {
    if (item.itemPrefap.Name().find("/firearms/") == std::string::npos || item.itemName == "Shield") continue;
    const auto gun = game.Spawn(item.itemPrefap.Name(), {0, 3})->Get<weapons::RangedWeapon>();
    game.RunFrames(1);
    // The next check reads the muzzle's position, so a gun without one ends the test.
    ASSERT_TRUE(gun->shootPoint) << item.itemName;
    // Goes through the child objects too, and the message names the part that covers the muzzle.
    for (const auto& collider : gun->object().GetAllInTree<Collider>()) {
      EXPECT_FALSE(collider->Contains(gun->shootPoint->Position())) << item.itemName << ": " << collider->object().name;
    }
    gun->object().Destroy();
    game.RunFrames(1);
  }
}

TEST_P(Firearms, TheLaserTakesALimbOffEachOfThreeRagdolls) {
  Range game(GetParam());
  const auto gun = game.Take("Laser Gun");
  game.Wait(0.5F);
  const std::vector row{game.AddRagdoll(1), game.AddRagdoll(3), game.AddRagdoll(5)};
  // The three ragdolls are of one kind, so the count of the first serves for all of them.
  const size_t hinges = row[0]->GetAllInTree<HingeJoint>().size();
  game.AimAt(kChest);
  // AimAt has run just one frame, so the beam must have cut all three in it.
  for (const auto& ragdoll : row) EXPECT_LT(ragdoll->GetAllInTree<HingeJoint>().size(), hinges);

  const auto beam = gun->GetInTree<LineRenderer>();
  EXPECT_TRUE(beam->IsEnabled());
  EXPECT_NEAR(beam->points.back().x, 18, 0.1F) << "it ends at the wall";
  game.Wait(0.1F);
  // The beam is a brief flash, gone again within a tenth of a second.
  EXPECT_FALSE(beam->IsEnabled());
}

// Fired by a touch on the gun or by a ragdoll that holds it, the laser cuts as surely as in aimed fire: a hinge goes at
// once, and a Kelmar limb that it cut loose is gone a second later, while a Plovik one stays lying about.
TEST_P(Firearms, TheLaserCutsWhenTouchedOrFiredByARagdoll) {
  const bool kelmar = GetParam() == kKelmar;
  for (const bool touch : {true, false}) {
    SCOPED_TRACE(touch ? "a touch on the gun" : "a ragdoll's trigger");
    Range game(GetParam());
    const auto gun = game.Place("Laser Gun", kHand)->Get<weapons::RangedWeapon>();
    const auto ragdoll = game.AddRagdoll(kChest.x);
    game.Wait(1.2F);  // The gun comes to rest on the floor, its beam along it.
    // Both counts are taken after the ragdoll has settled and before the shot, as the reference
    // for the checks below.
    const size_t hinges = ragdoll->GetAllInTree<HingeJoint>().size();
    const size_t limbs = ragdoll->GetAllInTree<body::Limb>().size();
    // With an item selected, a touch would not act on the gun as a plain tap does.
    controls::ClearSelectedItem();
    if (!touch) {
      gun->SingleShoot();
    } else if (kelmar) {
      // On Kelmar the touch going down is enough, and the finger stays there; Plovik needs a whole
      // tap.
      game.Down(0, game.Screen(gun->Position()));
    } else {
      game.TapAt(gun->Position());
    }
    game.RunFrames(1);
    EXPECT_LT(ragdoll->GetAllInTree<HingeJoint>().size(), hinges);

    // Just short of a second the cut limb must still be there. The next wait brings the time to
    // 1.1 seconds, past the moment when Kelmar removes it.
    game.Wait(0.85F);
    EXPECT_EQ(ragdoll->GetAllInTree<body::Limb>().size(), limbs);
    game.Wait(0.25F);
    // Compares two truths: limbs must be missing on Kelmar and must all be present on Plovik.
    EXPECT_EQ(ragdoll->GetAllInTree<body::Limb>().size() < limbs, kelmar);
  }
}

TEST_P(Firearms, AnArrowLoosedByABowLetGoInMidDrawSticksAndMovesWithItsLimb) {
  Range game(GetParam());
  const auto bow = game.Take("Bow");
  // The first touch can loose an arrow of its own, and the search by name further down could find
  // that one.
  if (const auto firstTouchArrow = FindObject("Arrow")) firstTouchArrow->Destroy();
  // Keeps the bow level with its target after both fingers have let go.
  bow->rigid->SetGravityScale(0);
  game.AddRagdoll(0);
  game.AimAt(kChest);
  // Both fingers lift right after the aim began, long before the draw is done, and the arrow must
  // still fly.
  game.Lift(0);
  game.Lift(1);
  bow->rigid->SetKinematic(true);
  EXPECT_EQ(game.Count("shots/bow", 1), 1);
  EXPECT_FALSE(bow->ISGrabbing());

  const auto arrow = FindObject("Arrow");
  ASSERT_TRUE(arrow->Get<FixedJoint>());
  Object& limb = arrow->Get<FixedJoint>()->ConnectedBody()->object();
  // Where the arrow sits as seen from the limb. Measured this way, the limb's own moves and turns
  // drop out, and a difference later on means that the arrow slipped.
  const Vec2 onLimb = limb.ToLocal(arrow->Position());
  game.Grab(limb.Position());
  game.DragTo({4, 4});
  game.Wait(0.5F);
  // The limb was dragged to x 4, so an arrow that had come loose would have stayed behind.
  EXPECT_GT(arrow->Position().x, 2);
  EXPECT_LT(Distance(limb.ToLocal(arrow->Position()), onLimb), 0.1F);
}

TEST(KelmarBows, BringARagdollDown) {
  for (const char* item : {"Bow", "Crossbow"}) {
    Range game(kKelmar);
    game.Take(item);
    game.Wait(0.5F);
    // The references are kept from before the shots; one turns empty when its limb is destroyed,
    // and isCutUp looks for that.
    const auto limbs = game.AddRagdoll(0)->GetAllInTree<body::Limb>();
    game.AimAt(kChest);
    const auto isCutUp = [&] { return std::ranges::any_of(limbs, [](const body::Limb* limb) { return !limb; }); };
    EXPECT_TRUE(game.WaitUntil(isCutUp, 8)) << item;
  }
}

TEST_P(Firearms, FlamesSprayAndTheirSoundStopWhenTheGunIsTakenAway) {
  for (const auto& [item, jet] : {std::pair{"Flamethrower", "flames"}, {"Acid Gun", "spray"}}) {
    SCOPED_TRACE(item);
    Range game(GetParam());
    const auto gun = game.Take(item);
    game.AimAt(kChest);
    // The particles sit on a child object, whose name differs between the two guns.
    const auto particles = gun->object().Descendant(jet)->Get<ParticleEmitter>();
    ASSERT_TRUE(particles->IsEmitting() && gun->Get<AudioSource>()->IsPlaying());
    // Ends the grab by a direct call while both fingers are still down, as when something takes
    // the gun out of the hand.
    gun->EndGrab({});
    game.RunFrames(2);
    EXPECT_FALSE(particles->IsEmitting() || gun->Get<AudioSource>()->IsPlaying());
  }
}

TEST_P(Firearms, ASniperBulletPassesThroughLimbsButNotThroughAShield) {
  Range game(GetParam());
  const auto shield = game.Place("Shield", {2, 0.85F});
  const auto gun = game.Spawn(GetParam() == kPlovik ? "plovik/firearms/sniper" : "kelmar/firearms/sniper", {-3, 1});
  // Raised so that the bullet doesn't use up its hits on limbs before it gets to the shield; then
  // the shield alone can stop it.
  gun->Get<weapons::RangedWeapon>()->maxTarget = 20;
  // Two stand in front of the shield at 2, and the third behind it at 4.
  const std::vector row{game.AddRagdoll(-0.5F), game.AddRagdoll(0.7F), game.AddRagdoll(4)};
  gun->Get<weapons::RangedWeapon>()->SingleShoot();
  game.Wait(0.3F);
  EXPECT_TRUE(AnyLimb(*row[0], Wounded) && AnyLimb(*row[1], Wounded));
  EXPECT_FALSE(AnyLimb(*row[2], Wounded));
}

TEST_P(Firearms, ABouncingBulletComesBackFromALimbWithOneHitFewer) {
  Range game(GetParam());
  game.AddRagdoll(2);
  game.Spawn(GetParam() == kPlovik ? "plovik/firearms/bouncer" : "kelmar/firearms/bouncer", {-1, 1.3F})
      ->Get<weapons::RangedWeapon>()
      ->SingleShoot();
  const auto ball = FindFirst<weapons::Bullet>();
  // Stops at the first hit, which brings the count down to 7, so the velocity is read before the
  // ball meets anything else.
  ASSERT_TRUE(game.WaitUntil([&] { return ball->targetHitCount == 7; }, 0.5F));
  const Vec2 velocity = ball->Get<RigidBody>()->Velocity();
  // The bounce turns the ball round but takes none of its speed.
  EXPECT_NEAR(velocity.Length(), 60, 0.1F);
  EXPECT_LT(velocity.x, 0);
}

TEST(PlovikFirearms, ATapFiresOneShotAsThePanelTunedItEvenAtNoFireRate) {
  Range game(kPlovik);
  const auto gun = game.Take("Pistol").As<Plovik::RangedWeapon>();
  EXPECT_EQ(Plovik::ItemBarController::LiveCount("Pistol"), 1);
  // With a duration of 0, holding the aim fires nothing, while a tap still gives one shot.
  gun->SetShootDuration(0);
  gun->SetBulletSize(200);
  gun->SetBulletSpeed(10);
  game.AimAt(kChest);
  EXPECT_EQ(game.Count("shots/pistol", 1), 0);
  game.Lift(0);
  game.Lift(1);
  // The gun has to stay where it is, or the tap would miss it.
  gun->rigid->SetFreezeAll(true);
  controls::ClearSelectedItem();

  game.Tap(game.Screen(gun->Position()));
  const auto shots = FindAll<weapons::Bullet>();
  ASSERT_EQ(shots.size(), 1);
  // Sizes are set as percentages, so 200 doubles the scale.
  EXPECT_EQ(shots[0]->object().LocalScale(), Vec2(2, 2));
  // The speed is a percentage too: 10 makes it a tenth of the gun's bulletSpeed.
  EXPECT_NEAR(shots[0]->Get<RigidBody>()->Velocity().Length(), gun->bulletSpeed / 10, 0.01F);

  gun->object().Destroy();
  game.RunFrames(1);
  // The bar's count has to fall when a gun is destroyed, not just rise when one is placed.
  EXPECT_EQ(Plovik::ItemBarController::LiveCount("Pistol"), 0);
}

TEST(PlovikFirearms, AGunTappedOnTheFloorHitsTheLegsInFrontOfIt) {
  Range game(kPlovik);
  const auto gun = game.Place("Pistol", kHand);
  const auto ragdoll = game.AddRagdoll(kChest.x);
  // The gun drops from the hand to the floor, which leaves just the legs at the height of its
  // barrel.
  game.Wait(1.2F);
  controls::ClearSelectedItem();
  game.TapAt(gun->Position());
  EXPECT_TRUE(game.WaitUntil([&] { return AnyLimb(*ragdoll, Wounded); }, 0.5F));
}

TEST(PlovikFirearms, GatlingBulletsPassThroughAWeaponThatStopsOtherBullets) {
  for (const auto& [name, passes] : {std::pair{"gatling", true}, {"pistol", false}}) {
    SCOPED_TRACE(name);
    Range game(kPlovik);
    const auto sword = game.Spawn("plovik/melee/sword", {0, kChest.y});
    // Stood upright at 0, between the gun at -3 and the ragdoll at 2, so the bullet has to meet
    // it.
    sword->SetAngle(90);
    sword->Get<RigidBody>()->SetKinematic(true);
    const auto ragdoll = game.AddRagdoll(kChest.x);
    const auto gun = game.Spawn(std::string("plovik/firearms/") + name, {-3, kChest.y});
    gun->Get<RigidBody>()->SetKinematic(true);
    game.RunFrames(1);
    gun->Get<weapons::RangedWeapon>()->SingleShoot();
    game.Wait(0.5F);
    // A wound means that the bullet got past the sword, which only the gatling's may do.
    EXPECT_EQ(AnyLimb(*ragdoll, Wounded), passes);
  }
}

TEST(PlovikFirearms, ThePlasmaGunFiresItsChargeOnlyWhenASecondFingerWasDown) {
  Range game(kPlovik);
  const auto gun = game.Take("Plasma Gun");
  game.AimAt(kChest);
  game.Wait(gun->shootDuration / 2);
  // Half the charging time is gone and the second finger is still down, so nothing may have been
  // fired.
  EXPECT_FALSE(FindFirst<Plovik::BulletPlast>());
  game.Lift(1);
  // The lift of the second finger fires the shot, and its size shows the charge it had gathered.
  EXPECT_NEAR(FindFirst<Plovik::BulletPlast>()->object().LocalScale().x, 3, 0.1F);
  game.Lift(0);
  // Lifting the first finger must not add another shot to the one already there.
  EXPECT_EQ(FindAll<Plovik::BulletPlast>().size(), 1);
}

TEST(KelmarFirearms, TheFirstTouchFiresOnceAndTargetFireGoesOnUntilCalledOff) {
  Range game(kKelmar);
  // Read before Take, because the shot belongs to the touch inside it.
  const int before = TimesPlayed("shots/pistol");
  const auto gun = game.Take("Pistol").As<Kelmar::RangedWeapon>();
  game.Release();
  EXPECT_EQ(TimesPlayed("shots/pistol") - before, 1);
  // The target lies straight above the gun, hence the 90 degrees below. No finger is down, so this
  // call alone keeps the gun firing.
  gun->ItemActive({-3, 100});
  EXPECT_EQ(game.Count("shots/pistol", 1), 3);
  EXPECT_NEAR(gun->Angle(), 90, 3);
  gun->ItemUnActive();
  EXPECT_EQ(game.Count("shots/pistol", 0.6F), 0);
}

TEST(Cannons, TheyNeedTimeToLoadAndTheirHintGoesForGoodWithTheFirstShot) {
  Range game(kKelmar);
  const auto first = game.Place("Field Cannon", {-3, 0.7F});
  // Pressed right after placing, before the cannon has loaded: no ball, and the hint stays up.
  game.Press("Fire Cannon");
  EXPECT_FALSE(FindObject("Cannonball"));
  EXPECT_TRUE(game.Shows("Tap to fire!"));
  game.Wait(1);
  game.Press("Fire Cannon");
  // The second press comes before the cannon has loaded again, so the two give one shot.
  game.Press("Fire Cannon");
  EXPECT_EQ(TimesPlayed("shots/cannon"), 1);
  // The first shot is noted in the preferences under the item's own name, so another field cannon
  // shows no hint while the tank still does.
  EXPECT_EQ(prefs::GetInt("Field Cannon"), 1);
  game.Place("Field Cannon", {-6, 0.7F});
  EXPECT_FALSE(game.Shows("Tap to fire!"));
  game.Place("Tank", {4, 3});
  EXPECT_TRUE(game.Shows("Tap to fire!"));
}

TEST(Cannons, TheHowitzerIgnoresPressesUntilItsBarrelIsBack) {
  Range game(kKelmar);
  const auto piece = game.Place("Howitzer", {-3, 0.7F})->Get<Kelmar::howitzerController>();
  game.Wait(1);
  piece->ShotClick();
  game.Wait(1.1F);
  // A little over a second after the shot the barrel is at the far end of its travel, and a press
  // now must do nothing.
  EXPECT_LT(Distance(piece->cannonRb->Position(), piece->endPos->Position()), 0.1F);
  piece->ShotClick();
  EXPECT_EQ(TimesPlayed("shots/cannon"), 1);
  // The piece becomes ready again only with its barrel back at the start, which the next line
  // checks.
  EXPECT_TRUE(game.WaitUntil([&] { return piece->avaiable; }, 1.1F));
  EXPECT_LT(Distance(piece->cannonRb->Position(), piece->startPos->Position()), 0.01F);
}

TEST(Cannons, TheTurretStaysWhereItIsLeftAndAimsFromThere) {
  Range game(kKelmar);
  const auto turret = game.Place("Turret", {-4, 1.3F});
  game.Wait(0.5F);
  // The touch lands 0.9 below the turret's own position. Dragged to a height of 3.5, the turret
  // thus hangs at about 4.4, which is why it must end above 4.
  game.Grab(turret->Position() - Vec2(0, 0.9F));
  game.DragTo({-2, 3.5F});
  game.Wait(0.2F);
  game.Release();
  const Vec2 left = turret->Position();
  const auto ragdoll = game.AddRagdoll(kChest.x);
  // Nobody aims or presses anything: the turret has to find the ragdoll and fire by itself.
  EXPECT_TRUE(game.WaitUntil([&] { return AnyLimb(*ragdoll, Wounded); }, 2));
  EXPECT_GT(left.y, 4);
  EXPECT_LT(Distance(turret->Position(), left), 0.01F);
}

TEST(Cannons, AVolleyIsFiveRocketsWithTheirOwnFuses) {
  Range game(kKelmar);
  game.Place("Firework Battery", {-3, 0.7F});
  game.Wait(1);
  FindFirst<Kelmar::ActiveCannon>()->ShotClick();
  // Five rockets must be out by now, and the shortest fuse allowed, 0.5, is longer than this wait,
  // so none should have gone off.
  game.Wait(0.45F);
  std::set<float> fuses;
  for (const auto& rocket : FindAll<weapons::Explosives>()) fuses.insert(rocket->delayTime);
  // A set drops equal values, so five entries also mean five different fuses.
  ASSERT_EQ(fuses.size(), 5);
  // The set is sorted, so its first and last entries are the shortest and the longest fuse.
  EXPECT_TRUE(*fuses.begin() >= 0.5F && *fuses.rbegin() <= 1.5F);
}

}  // namespace
