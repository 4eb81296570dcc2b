/*
 * Keeps each gun in a loop of swing, pause, shot and pause while its flag is set. MutantMachine
 * passes its own active state to its guns through Switch, and changeRotation reads the flag only
 * at the top of a round.
 */
#include "machines/mutant_room.h"

#include "body/breakable.h"
#include "body/limb.h"
#include "controls/sandbox_sounds.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/queries.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace machines {
namespace {

constexpr float kRaySeconds = 0.15F;
constexpr int kLongestPause = 4;

Wait RandomPause() { return Seconds(static_cast<float>(RandomInt(1, kLongestPause + 1))); }

}  // namespace

void MutantGunController::Describe(Class<MutantGunController>& c) {
  c.Field("gun", &MutantGunController::gun)
      .Field("minAngle", &MutantGunController::minAngle)
      .Field("maxAngle", &MutantGunController::maxAngle)
      .Field("lineRenderer", &MutantGunController::lineRenderer)
      .Field("shotPoint", &MutantGunController::shotPoint)
      .Field("mutantEffect", &MutantGunController::mutantEffect)
      .Field("mutantSound", &MutantGunController::mutantSound)
      .Readout("isActive", &MutantGunController::isActive);
}

void MutantGunController::Switch(bool on) {
  isActive = on;
  // A gun switched off and on again within one round keeps its running routine, which finds the
  // flag set once more. A second routine would fight the first over the angle.
  if (on && !cycle_.IsRunning()) cycle_ = Run(changeRotation());
}

Routine MutantGunController::changeRotation() {
  while (isActive) {
    const float target = RandomFloat(minAngle, maxAngle);
    for (float t = 0; t < 1;) {
      // At 0.02 seconds a frame t grows by 0.01, so a swing takes about 100 frames.
      t += FrameTime() / changeTime;
      gun->SetLocalAngle(Lerp(currntAngle, target, t));
      co_await EndOfFrame();
    }
    // The next swing starts from this angle, so the gun does not jump between rounds.
    currntAngle = target;
    co_await RandomPause();
    Shot();
    co_await Seconds(kRaySeconds);
    lineRenderer->SetEnabled(false);
    co_await RandomPause();
  }
}

void MutantGunController::Shot() {
  controls::PlayFXSound(mutantSound);
  const auto hit = Raycast(shotPoint->Position(), shotPoint->Facing(), kAnyDistance, QueryFilter::Solid());
  if (!hit) return;
  lineRenderer->points = {shotPoint->Position(), hit->point};
  // The ray shows on whatever solid it meets, and changeRotation switches it off; only limbs and
  // breakables go on to be copied.
  lineRenderer->SetEnabled(true);

  const Object& original = hit->collider->object();
  const bool isLimb = original.Get<body::Limb>() != nullptr;
  if (!isLimb && !original.Get<body::Breakable>()) return;
  // A limb's copy starts at the limb's own position, a breakable's at the point where the ray
  // struck.
  Clone(original, isLimb ? original.Position() : hit->point, original.Angle());
  Instantiate(mutantEffect, original.Position());
}

void MutantMachine::Describe(Class<MutantMachine>& c) { c.Base<TrapRoom>().Field("guns", &MutantMachine::guns); }

void MutantMachine::OnActiveChanged() {
  for (const auto& gun : guns) gun->Switch(isActive);
}

}  // namespace machines
