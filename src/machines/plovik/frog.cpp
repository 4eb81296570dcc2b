/*
 * Takes a ragdoll apart with two tongues. The trap searches for a named pair of limbs on one
 * ragdoll and hands one limb to each tongue. A tongue then aims, shoots out along an arc, ties the
 * limb to a spring, reels it in and disables its hinge. When a tongue finishes, it resets the
 * trap, which goes on to the next pair, and after the last pair the ragdoll is dropped so that
 * another can be chosen.
 */
#include "machines/plovik/frog.h"

#include <array>

#include "body/limb.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "fighters/plovik/ragdoll_controller.h"

using namespace engine;

namespace Plovik {
namespace {

/// The two tongue ends, right and left, in `tests`.
constexpr size_t kSides = 2;
constexpr int kPairs = 5;
using LimbNames = std::array<std::string_view, kPairs>;
// Entries with the same index form a pair, and the pairs are taken in this order, so the head goes
// in the last one. The names must equal the limb objects' names letter for letter.
constexpr LimbNames dataRight{"righArm", "rightHand", "rightLeg", "ThighRight", "upper body"};
constexpr LimbNames dataLeft{"leftArm", "leftHand", "leftLeg", "ThighLeft", "head"};

constexpr float kAimSeconds = 1;
constexpr float kArcHeight = 0.5F;
constexpr int kArcSteps = 20;
/// Ends that differ less in height than this count as level.
constexpr float kLevel = 0.1F;
constexpr float kTongueFrequency = 5;
constexpr float kTongueStrength = 10000;
constexpr int kPullFrames = 100;
constexpr float kTugSeconds = 2;
constexpr float kChewSeconds = 1;
constexpr float kRestSeconds = 10;

bool IsTasty(std::string_view name) {
  return std::ranges::count(dataRight, name) + std::ranges::count(dataLeft, name) > 0;
}

}  // namespace

// --- The search ---

void FrogCtrl::Describe(Class<FrogCtrl>& c) {
  c.Field("point", &FrogCtrl::point)
      .Field("radius", &FrogCtrl::radius)
      .Field("layerMask", &FrogCtrl::layerMask)
      .Field("tests", &FrogCtrl::tests, AtLeast{kSides})
      .Readout("ragdoll", &FrogCtrl::ragdoll)
      .Readout("count", &FrogCtrl::count)
      .Readout("isFoundTarget", &FrogCtrl::isFoundTarget)
      .Operation("ResetObj", &FrogCtrl::ResetObj)
      .Operation("ReAttack", &FrogCtrl::ReAttack);
}

void FrogCtrl::OnFrame() {
  if (isFoundTarget || !IsCharacter()) return;
  isFoundTarget = true;
  tests.at(0)->ResetData(objRight);
  tests.at(1)->ResetData(objLeft);
  // `count` is now 5, past the end of both lists. With no ragdoll chosen, IsCharacter skips the
  // lookup until a tasty limb sets `count` back to 0.
  if (++count == kPairs) ragdoll = nullptr;
}

bool FrogCtrl::IsCharacter() {
  for (const auto& collider : OverlapCircleAll(point->Position(), radius, layerMask)) {
    Object& limb = collider->object();
    const auto hinge = limb.Get<HingeJoint>();
    const auto owner = limb.GetInParents<RagdollController>();
    // RemoveBodyBath disables the hinge of a torn limb, so this test also keeps such a limb from
    // being taken twice.
    if (!limb.Get<body::Limb>() || !hinge || !hinge->IsEnabled() || !owner) continue;
    if (!ragdoll && IsTasty(limb.name)) {
      ragdoll = owner;
      count = 0;
    }
    if (owner != ragdoll) continue;
    // The finds stay in the members, so the two limbs of a pair may enter the circle in different
    // frames. With `count` at 1 they are "rightHand" and "leftHand".
    if (limb.name == dataRight.at(count)) objRight = &limb;
    if (limb.name == dataLeft.at(count)) objLeft = &limb;
  }
  return objRight && objLeft;
}

void FrogCtrl::ResetObj() {
  isFoundTarget = false;
  objRight = objLeft = nullptr;
}

void FrogCtrl::ReAttack() {
  After(kRestSeconds, [this] { ResetObj(); });
}

// --- A tongue ---

void FrogItem::Describe(Class<FrogItem>& c) {
  c.Field("Ta", &FrogItem::Ta)
      .Field("frogAttack", &FrogItem::frogAttack)
      .Field("frogDef", &FrogItem::frogDef)
      .Field("rb", &FrogItem::rb)
      .Readout("Tb", &FrogItem::Tb)
      .Operation("Movebody", &FrogItem::Movebody);
}

void FrogItem::OnWake() { lineRenderer = GetInTree<LineRenderer>(); }

void FrogItem::ResetData(Object* target) {
  // Comes first because it clears `Tb` and both flags, and stops the routines still working on the
  // previous limb.
  LetGo();
  Tb = target;
  h = kArcHeight;
  isAttack = true;
  Run(Attack());
}

void FrogItem::Movebody() {
  if (Tb) Tb->Get<RigidBody>()->MovePosition({Tb->Position().x, Ta->Position().y});
}

void FrogItem::OnFrame() {
  // Covers a limb that disappears at some point of the attack. Finish clears `isAttcking`, so the
  // drawing below never runs without a target.
  if (isAttack && !Tb) Finish();
  if (!isAttcking) return;
  MoveByTarget(kArcSteps);
  if (h > 0) Run(MoveValues());
}

Routine FrogItem::Attack() {
  co_await Seconds(kAimSeconds);
  ShowFrog(frogAttack);
  if (const auto croak = Get<AudioSource>()) croak->Play();
  // Draws one more step in each frame, from 0 to 20, and gives up if the limb vanishes on the way.
  for (int step = 0; step <= kArcSteps && Tb; ++step) {
    MoveByTarget(step);
    co_await NextFrame();
  }
  if (!Tb) co_return;
  springJoint = Tb->Add<SpringJoint>();
  springJoint->SetConnectedBody(rb);
  // Starting at the present distance keeps the spring slack until MoveValues shortens it.
  springJoint->SetDistance(Distance(Tb->Position(), Ta->Position()));
  springJoint->SetFrequency(kTongueFrequency);
  springJoint->SetDamping(1);
  springJoint->SetBreakForce(kTongueStrength);
  // Set only now, so that OnFrame doesn't draw the full arc while the tongue is still shooting
  // out.
  isAttcking = true;
}

void FrogItem::MoveByTarget(int steps) {
  lineRenderer->points.clear();
  for (int step = 0; step <= steps; ++step) {
    lineRenderer->points.push_back(
        SampleParabola(Ta->Position(), Tb->Position(), h, static_cast<float>(step) / kArcSteps));
  }
}

Vec2 FrogItem::SampleParabola(Vec2 start, Vec2 end, float height, float t) {
  const Vec2 chord = end - start;
  // The sign flips the perpendicular for a limb on the left, which keeps the bulge upward on both
  // sides. A vertical chord gets no bulge.
  const Vec2 bulge = std::abs(chord.y) < kLevel ? kUp
                     : chord.x == 0             ? Vec2{}
                                                : chord.Normalized().Perpendicular() * Sign(chord.x);
  // The sine is 0 at both ends, so the arc meets mouth and limb. From (0, 0) to (4, 0) with a
  // height of 0.5, the middle is (2, 0.5).
  return start + chord * t + bulge * (std::sin(kPi * t) * height);
}

// One of these starts in every frame until the tongue is taut, so that together they reel in ever faster.
Routine FrogItem::MoveValues() {
  for (int frame = 0; frame < kPullFrames; ++frame) {
    const float share = static_cast<float>(frame) / kPullFrames;
    // Shrinks what is left, not the starting value: the share is 0 in the first frame and takes
    // away half of the rest in frame 50.
    h = Lerp(h, 0, share);
    if (springJoint) springJoint->SetDistance(Lerp(springJoint->Distance(), 0, share));
    co_await NextFrame();
  }
  // Many copies of this routine reach their end, but the tearing must be started once.
  if (!removeBody.IsRunning()) removeBody = Run(RemoveBodyBath());
}

Routine FrogItem::RemoveBodyBath() {
  co_await Seconds(kTugSeconds);
  if (const auto hinge = Tb ? Tb->Get<HingeJoint>() : nullptr) hinge->SetEnabled(false);
  co_await Seconds(kChewSeconds);
  Finish();
}

void FrogItem::LetGo() {
  // Routines left running would go on changing the arc and the spring of the next target.
  StopRoutines();
  if (springJoint) springJoint->Remove();
  springJoint = nullptr;
  Tb = nullptr;
  isAttack = isAttcking = false;
  lineRenderer->points.clear();
  ShowFrog(frogDef);
}

void FrogItem::Finish() {
  // The tongue is freed before the trap may search again and hand it a new limb.
  LetGo();
  GetInParents<FrogCtrl>()->ResetObj();
}

void FrogItem::ShowFrog(const Sprite& look) { object().Children().at(0)->Get<SpriteRenderer>()->sprite = look; }

}  // namespace Plovik
