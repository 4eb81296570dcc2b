/*
 * Fires a shell on a press, if enough time has passed since the last shot. ShotClick checks the
 * clock that OnFrame advances, then calls the virtual Fire, which derived pieces replace to change
 * what a shot is. FireFrom does the work for one shell and also retires the hint.
 */
#include "weapons/kelmar/active_cannon.h"

#include "controls/item_bar.h"
#include "controls/sandbox_sounds.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "weapons/muzzle.h"

using namespace engine;

namespace Kelmar {

void ActiveCannon::Describe(Class<ActiveCannon>& c) {
  c.Field("shotPoint", &ActiveCannon::shotPoint)
      .Field("bulletPrefap", &ActiveCannon::bulletPrefap)
      .Field("deltaTime", &ActiveCannon::deltaTime)
      .Field("delayTime", &ActiveCannon::delayTime)
      .Field("vibration", &ActiveCannon::vibration)
      .Field("cartouchFx", &ActiveCannon::cartouchFx)
      .Field("fx", &ActiveCannon::fx)
      .Field("fxs", &ActiveCannon::fxs)
      .Field("shotForce", &ActiveCannon::shotForce)
      .Field("tutorials", &ActiveCannon::tutorials)
      .Operation("ShotClick", &ActiveCannon::ShotClick);
}

void ActiveCannon::OnStart() {
  // Saved under the object's name, so pieces that share a name share one hint.
  if (tutorials) tutorials->SetActive(prefs::GetInt(object().name) <= 0);
}

void ActiveCannon::ShotClick() {
  controls::ClearSelectedItem();
  // With a delayTime of 1, a press at 0.9 seconds does nothing and leaves the clock running.
  if (deltaTime <= delayTime) return;
  deltaTime = 0;
  Fire();
}

void ActiveCannon::Fire() {
  FireFrom(*shotPoint, shotForce);
  // The casing drops at half the delay, so before the next shot is allowed.
  After(delayTime / 2, [this] { EmitCartouch(); });
}

Ref<Object> ActiveCannon::FireFrom(const Object& muzzle, float force) {
  const Ref<Object> shell = weapons::LaunchFrom(muzzle, bulletPrefap, 0);
  // The shell is launched with speed 0, so this force alone sets it moving.
  shell->Get<RigidBody>()->AddForce(muzzle.Facing() * force);
  weapons::EmitEach(fxs);
  controls::PlayFXSound(fx);
  RetireHint();
  return shell;
}

void ActiveCannon::Vibration() { weapons::Recoil(*Get<RigidBody>(), vibration, shotPoint->Position()); }

void ActiveCannon::EmitCartouch() {
  if (cartouchFx) cartouchFx->Emit(1);
}

void ActiveCannon::RetireHint() {
  if (!tutorials || !tutorials->IsActive()) return;
  tutorials->SetActive(false);
  prefs::SetInt(object().name, 1);
}

void TankController::ShotClick() {
  ActiveCannon::ShotClick();
  Vibration();
}

}  // namespace Kelmar
