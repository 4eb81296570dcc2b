/*
 * Aims a missile from its launcher, lets it go and flies it until it blasts. The controller turns
 * the missile toward a limb while its timer runs, then activates and detaches it; from there
 * TagetRagdoll drives it frame by frame. OnTrigger can launch early, tethers limbs to the missile
 * and blasts on hard surfaces, and OnDestroy removes the tethers.
 */
#include "gridsandbox/bombs/missile.h"

#include "body/grid/body_path.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/chase.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/range_circle.h"
#include "gridsandbox/tether.h"

using namespace engine;

void Missile::Describe(Class<Missile>& c) {
  c.Base<SelfPropelled>()
      .Field("isActive", &Missile::isActive)
      .Field("trailObject", &Missile::trailObject)
      .Field("flySound", &Missile::flySound)
      .Field("speeds", &Missile::speeds)
      .Field("activeThreshold", &Missile::activeThreshold)
      .Field("moveSpeed", &Missile::moveSpeed)
      .Operation("ActiveMissile", &Missile::ActiveMissile);
}

float Missile::SecondsPerPoint() const { return moveSpeed * FrameTime(); }

void Missile::ActiveMissile() {
  if (std::exchange(isActive, true)) return;
  if (flySound) flySound->Play();
  if (trailObject) trailObject->SetActive(true);
}

void Missile::TagetRagdoll() {
  // Being held by the edit phase, or by a pause, is not a stall.
  if (!isActive || GameManager::IsEditing() || FrameTime() == 0) return;
  rb->SetVelocity(object().Right() * speeds * FrameTime());
  t += FrameTime();
  // The early return above keeps this from dividing by zero. It measures the distance really
  // covered, so a blocked missile reads as slow whatever velocity it was given.
  speed = Distance(std::exchange(previousPosition, Position()), Position()) / FrameTime();
  // One threshold serves as both speed and time: at 4, the first 4 seconds cannot count as a
  // stall, and after them anything under 4 units a second does.
  if (speed < activeThreshold && t > activeThreshold) DoExplosive();
}

void Missile::OnTrigger(Collider& other) {
  constexpr float kDragForce = 10000;
  if (other.IsTrigger()) return;  // Walkers and traps are surrounded by unseen sensors.
  // The launcher is found just while the missile is still its child; launching detaches it, so
  // later touches skip this.
  if (const auto launcher = GetInParents<MissileController>()) launcher->ActiveMissile();
  Object& met = other.object();
  if (met.Layer() == layers::kHardSurface) DoExplosive();
  // A limb that already has a distance joint gets no second one, even if it touches again.
  if (met.Layer() == layers::kGridLimb && !met.Get<DistanceJoint>()) {
    distanceJointList.emplace_back(grid::Tether(met, *rb, kDragForce));
  }
}

void Missile::OnDestroy() {
  for (const auto& joint : distanceJointList) {
    // A joint may have gone before the missile does.
    if (joint) joint->Remove();
  }
}

void MissileController::Describe(Class<MissileController>& c) {
  c.Base<ItemController>()
      .Field("currentMissile", &MissileController::currentMissile)
      .Field("lockRange", &MissileController::lockRange)
      .Field("TimeAutoAttack", &MissileController::TimeAutoAttack)
      .Field("spriteRange", &MissileController::spriteRange)
      .Operation("ActiveMissile", &MissileController::ActiveMissile);
}

void MissileController::Initialization() {
  ItemController::Initialization();
  grid::FlashRangeCircle(spriteRange, lockRange);
}

void MissileController::UpdateControlelr() {
  if (isActive || !currentMissile) return;
  // The timer also runs without a target, so a limb that comes into range after TimeAutoAttack is
  // fired at in the same update.
  timer += FrameTime();
  grid::KeepTarget(*this, currentTarget, lockRange);
  if (!currentTarget) return;
  currentMissile->object().SetAngle((currentTarget->Position() - Position()).Angle());
  if (timer > TimeAutoAttack) ActiveMissile();
}

void MissileController::ActiveMissile() {
  timer = 0;
  isActive = true;
  currentMissile->ActiveMissile();
  // The missile must leave its parent before the placed item is removed, or it would go with the
  // launcher.
  currentMissile->object().SetParent(nullptr);
  grid::RemovePlacedItem(*this);
}
