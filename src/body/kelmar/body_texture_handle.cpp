/*
 * Ends burning and dissolving with the limb's destruction after a random delay, in whole seconds
 * after fire and in fractions after acid.
 */
#include "body/kelmar/body_texture_handle.h"

#include "body/limb_base.h"
#include "engine/random.h"

namespace Kelmar {
namespace {
constexpr int kLongestDelayAfterFire = 2;
constexpr float kLongestDelayAfterAcid = 3;
}  // namespace

BodyTextureHandle::BodyTextureHandle()
    : body::BodyTextureHandle({.woundRings = 2, .period = 1, .burnAccumulates = false}) {}

engine::Routine BodyTextureHandle::FinishBurning() {
  return DestroyLimbAfter(static_cast<float>(engine::RandomInt(1, kLongestDelayAfterFire + 1)));
}

engine::Routine BodyTextureHandle::FinishDissolving() {
  return DestroyLimbAfter(engine::RandomFloat(1, kLongestDelayAfterAcid));
}

engine::Routine BodyTextureHandle::DestroyLimbAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // Looked up after the wait, as the limb may be gone by then; DestroyBodyPath also hurts its
  // neighbours and ignores repeats.
  if (const auto limb = Get<body::LimbBase>()) limb->DestroyBodyPath();
}

}  // namespace Kelmar
