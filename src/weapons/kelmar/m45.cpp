/*
 * Runs a turret that finds a target, turns toward it and fires all its guns together. OnStep looks
 * for the target and applies the angle to the body, while OnFrame works out that angle and counts
 * the time between volleys. The two share targetPath, lockToTarget and angle.
 */
#include "weapons/kelmar/m45.h"

#include "body/kelmar/body_path.h"
#include "controls/sandbox_sounds.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "weapons/kelmar/bullet.h"
#include "weapons/muzzle.h"

using namespace engine;

namespace Kelmar {

void m454Controller::Describe(Class<m454Controller>& c) {
  c.Field("shootPoint", &m454Controller::shootPoint)
      .Field("cartouchFX", &m454Controller::cartouchFX)
      .Field("shootEffects", &m454Controller::shootEffects)
      .Field("bullet", &m454Controller::bullet)
      .Field("maxTarget", &m454Controller::maxTarget)
      .Field("damage", &m454Controller::damage)
      .Field("bulletForce", &m454Controller::bulletForce)
      .Field("bulletSpeed", &m454Controller::bulletSpeed)
      .Field("shootSound", &m454Controller::shootSound);
}

void m454Controller::Shot() {
  if (cartouchFX) cartouchFX->Emit(1);
  weapons::EmitEach(shootEffects);
  const Ref<Object> shot = weapons::LaunchFrom(*shootPoint, bullet, static_cast<float>(bulletSpeed));
  // The template must carry a Kelmar Bullet, since the result is used unchecked. The bullet spares
  // the object that this component sits on.
  shot->Get<Bullet>()->Setup(maxTarget, damage, static_cast<float>(bulletForce), &object());
  controls::PlayFXSound(shootSound);
}

void m45::Describe(Class<m45>& c) {
  c.Field("controllers", &m45::controllers)
      .Field("rb", &m45::rb)
      .Field("angle", &m45::angle)
      .Field("changeSpeed", &m45::changeSpeed)
      .Field("delayTime", &m45::delayTime)
      .Field("delta", &m45::delta)
      .Field("lockToTarget", &m45::lockToTarget)
      .Field("range", &m45::range)
      .Field("targetPath", &m45::targetPath);
}

void m45::OnStep() {
  // Worked out before the search, so a target found in this step is locked only in the next one.
  lockToTarget = targetPath && rb;
  if (!lockToTarget) {
    targetPath = Findpath();
    return;
  }
  rb->SetFreezes(false, false, true);
  rb->object().SetAngle(angle);
}

void m45::OnFrame() {
  // The target may vanish between two steps while the lock is still set, so both are tested.
  if (!lockToTarget || !targetPath) return;
  // Closes a share of the gap each frame: at 60 frames a second and a changeSpeed of 20 that is a
  // third, so from 0 toward 90 degrees the aim goes to 30, then 50.
  angle = Lerp(angle, (targetPath->Position() - Position()).Angle(), FrameTime() * changeSpeed);
  delta += FrameTime();
  if (delta <= delayTime) return;
  Shot();
  // Starts again from zero, so any time beyond delayTime is dropped.
  delta = 0;
}

Ref<BodyPath> m45::Findpath() const {
  // Takes the first match in the order of the query, which need not be the nearest.
  for (const auto& collider : OverlapCircleAll(Position(), range)) {
    if (const auto limb = collider->Get<BodyPath>()) return limb;
  }
  return nullptr;
}

void m45::Shot() {
  for (const auto& gun : controllers) {
    if (gun) gun->Shot();
  }
}

void m45::BeginGrab(Vec2 /*pos*/) { Get<RigidBody>()->SetFreezes(false, false, true); }

void m45::EndGrab(Vec2 /*pos*/) { Get<RigidBody>()->SetFreezeAll(true); }

}  // namespace Kelmar
