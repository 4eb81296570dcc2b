/*
 * Turns the finger into the effect of the grid room's chosen power. The fire, gravity and wind
 * updaters poll the finger in PowerUpdate and call their own PowerExit on a frame without a usable
 * hold, so the same cleanup serves a lifted finger and a power put away. Lightning instead answers
 * a click event, and its begin and exit only set a flag. Water follows its slider through
 * WaterLevelChanged, and its per-frame update just watches for the touch that dismisses it.
 */
#include "machines/grid/power_updaters.h"

#include "body/grid/body_path.h"
#include "core/water.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/areas.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/ui/slider.h"
#include "gridsandbox/electric_shock.h"
#include "gridsandbox/interactor_controller.h"
#include "gridsandbox/limb_search.h"
#include "gridsandbox/touch_event_manager.h"
#include "machines/grid/power_manager.h"
#include "machines/radial_force.h"
#include "shell/sound_player.h"

using namespace engine;

namespace {

// Touches on the interface do not count, so pressing a button or a slider does not also drive a
// power.
bool IsFingerOnRoom() {
  const auto touches = TouchEventManager::Instance();
  return touches->firstPointIsTouchDown && !touches->IsTouchOnUI();
}

}  // namespace

// Empty while InteractorController holds something, so that dragging an object does not also burn,
// pull or blow there.
std::optional<Vec2> PowerUpdater::UsableHold() {
  if (!IsFingerOnRoom() || InteractorController::Instance()->holding) return std::nullopt;
  return TouchEventManager::Instance()->firstPointInWorldPoint();
}

// --- Fire ---

void FirePowerUpdater::Describe(Class<FirePowerUpdater>& c) {
  c.Field("fireTransform", &FirePowerUpdater::fireTransform).Field("firePrefapLoop", &FirePowerUpdater::firePrefapLoop);
}

void FirePowerUpdater::PowerUpdate() {
  constexpr float kKindlingSeconds = 0.1F;
  const std::optional<Vec2> finger = UsableHold();
  if (!finger) {
    PowerExit();
    return;
  }
  // It burns from the first frame of a hold, where it was left, and follows the finger only once the loop shows.
  fireTransform->SetActive(true);
  holdUration += FrameTime();
  if (holdUration <= kKindlingSeconds) return;
  // The loop is made once and kept; later holds move it and play it again, since PowerExit only
  // stops its flames.
  if (!currentFireLoop) currentFireLoop = Instantiate(firePrefapLoop, *finger);
  currentFireLoop->SetPosition(*finger);
  if (const auto flames = currentFireLoop->Get<ParticleEmitter>(); flames && !flames->IsEmitting()) flames->Play();
  fireTransform->SetPosition(*finger);
}

void FirePowerUpdater::PowerExit() {
  // Without this reset the next hold would cut its kindling wait short: two touches of 0.06
  // seconds would add up to 0.12 and pass the limit.
  holdUration = 0;
  fireTransform->SetActive(false);
  if (const auto flames = currentFireLoop ? currentFireLoop->Get<ParticleEmitter>() : nullptr) flames->Stop();
}

void FireTrigger::OnTriggerBegin(Collider& other) {
  if (const auto limb = other.Get<BodyPath>()) limb->AffectHot();
}

// --- Lightning ---

void LightingUpdater::Describe(Class<LightingUpdater>& c) {
  c.Field("lightingEffect", &LightingUpdater::lightingEffect)
      .Field("lightingSound", &LightingUpdater::lightingSound)
      .Field("electricBodyPrefap", &LightingUpdater::electricBodyPrefap)
      .Field("lightingRadius", &LightingUpdater::lightingRadius)
      .Field("damage", &LightingUpdater::damage);
}

void LightingUpdater::OnStart() {
  // PowerExit does not undo this subscription, which is why OnSinglePointDown tests isActive
  // itself.
  TouchEventManager::Instance()->FirstPointSingleClick.Add(this, &LightingUpdater::OnSinglePointDown);
}

void LightingUpdater::OnSinglePointDown(Vec2 pos) {
  if (!isActive || TouchEventManager::Instance()->IsTouchOnUI()) return;
  const Vec2 point = TouchEventManager::GetWorldPos(pos);
  lightingEffect->object().SetPosition(point);
  lightingEffect->Play();
  SoundPlayer::Instance()->PlayFXSound(lightingSound);
  for (const auto& limb : grid::LimbsInCircle(point, lightingRadius))
    grid::Electrify(*limb, electricBodyPrefap, damage);
}

// --- Gravity and wind ---

void machines::RadialPowerUpdater::PowerUpdate() {
  const std::optional<Vec2> finger = UsableHold();
  if (!finger) {
    PowerExit();
    return;
  }
  if (effect_) effect_->object().SetPosition(*finger);
  if (effect_ && !effect_->IsEmitting()) effect_->Play();
  if (audio_ && !audio_->IsPlaying()) audio_->Play();
  // The sign lets one call serve both powers: wind's defaults give 500 * -1 = -500, a push, while
  // gravity keeps its force as set.
  PullToward(*finger, radius_, force_ * sense_);
}

void machines::RadialPowerUpdater::PowerExit() {
  if (effect_) effect_->Stop();
  if (audio_) audio_->Stop();
}

void GravityUpdater::Describe(Class<GravityUpdater>& c) {
  c.Field("gravityEffect", &GravityUpdater::effect_)
      .Field("gravityAudio", &GravityUpdater::audio_)
      .Field("gravityRadius", &GravityUpdater::radius_)
      .Field("gravityForce", &GravityUpdater::force_);
}

void WindUpdater::Describe(Class<WindUpdater>& c) {
  c.Field("wildEffect", &WindUpdater::effect_)
      .Field("wildAudio", &WindUpdater::audio_)
      .Field("gravityRadius", &WindUpdater::radius_)
      .Field("wildForce", &WindUpdater::force_);
}

// --- Water ---

void WaterUpdater::Describe(Class<WaterUpdater>& c) {
  c.Field("waterCollider", &WaterUpdater::waterCollider)
      .Field("buoyancy", &WaterUpdater::buoyancy)
      .Field("waterLevel", &WaterUpdater::waterLevel)
      .Field("waterObjects", &WaterUpdater::waterObjects)
      .Field("SurfaceLevel", &WaterUpdater::SurfaceLevel)
      .Operation("WaterLevelChanged", &WaterUpdater::WaterLevelChanged);
}

void WaterUpdater::OnWake() { core::SetWater(waterCollider); }

void WaterUpdater::PowerUpdate() {
  // This tests the bare touch and not UsableHold, so even a finger that is holding an object puts
  // the water away.
  if (IsFingerOnRoom()) PowerManager::Instance()->ClearNatural();
}

void WaterUpdater::WaterLevelChanged() {
  constexpr float kFullRise = 10;
  constexpr float kDryBelow = 0.1F;
  // The clamp keeps the height within 0 to 10: a slider at 0.5 puts the water at 5, and a value of
  // 1.5 would still give 10.
  waterObjects->SetPosition({waterObjects->Position().x, kFullRise * Clamp01(waterLevel->value)});
  // A slider at 0.05 places the water at 0.5 but hides it.
  waterObjects->SetActive(waterLevel->value >= kDryBelow);
  buoyancy->surfaceLevel = SurfaceLevel;
}

// False whenever the collider is not running, wherever the probe is.
bool WaterUpdater::isInsideWaterRoom(const Object& probe) const {
  return waterCollider->IsRunning() && waterCollider->Contains(probe.Position());
}
