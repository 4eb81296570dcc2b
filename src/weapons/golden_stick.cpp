/*
 * Stretches a stick to the distance between two fingers, and gives its attack one threshold while
 * aimed and a higher one while free. Each override runs the `TwoFingerAim` step first and then
 * adds its own.
 */
#include "weapons/golden_stick.h"

#include "engine/scene/describe.h"
#include "weapons/melee_attack.h"

namespace weapons {
namespace {
/// With the fingers this far apart it has its own length.
constexpr float kNaturalReach = 2.7F;
constexpr float kMinScale = 0.5F;
constexpr float kAimedThreshold = 10;
constexpr float kFreeThreshold = 30;
}  // namespace

void GoldenStick::Describe(engine::Class<GoldenStick>& c) {
  c.Field("childStick", &GoldenStick::childStick)
      .Field("childAttack", &GoldenStick::childAttack)
      .Field("maxScale", &GoldenStick::maxScale);
}

void GoldenStick::OnFrame() {
  TwoFingerAim::OnFrame();
  if (!ISGrabbing()) Stretch(1);
}

void GoldenStick::Aim(engine::Vec2 reach) {
  TwoFingerAim::Aim(reach);
  // A reach of 5.4 gives a scale of 2, and a reach of 1 gives 0.5 instead of 0.37. `maxScale` is
  // applied last, so it wins over the minimum.
  Stretch(std::min(std::max(reach.Length() / kNaturalReach, kMinScale), maxScale));
  if (childAttack) childAttack->implusDamage = kAimedThreshold;
}

void GoldenStick::Free() {
  TwoFingerAim::Free();
  Stretch(1);
  if (childAttack) childAttack->implusDamage = kFreeThreshold;
}

void GoldenStick::Stretch(float scale) {
  // Called in every frame while nobody holds the stick, so an unchanged scale is not set again.
  if (childStick && childStick->LocalScale().x != scale) childStick->SetLocalScale({scale, 1});
}

}  // namespace weapons
