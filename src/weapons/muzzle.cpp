/*
 * Gives weapons their shared launch, kick and muzzle effects as free functions that keep no state.
 */
#include "weapons/muzzle.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace weapons {

Ref<Object> LaunchFrom(const Object& muzzle, const Template& projectile, float speed) {
  const Ref<Object> shot = Instantiate(projectile, muzzle.Position(), muzzle.Facing().Angle());
  // A shot without a rigid body is still returned, only with no speed set.
  if (const auto body = shot ? shot->Get<RigidBody>() : nullptr) body->SetVelocity(muzzle.Facing() * speed);
  return shot;
}

void Recoil(RigidBody& weapon, float force, Vec2 point) {
  // Level and facing right, a force of 10 pushes by (-10, 10); facing left, by (10, 10).
  weapon.AddForceAt(Vec2(-weapon.object().Facing().x, weapon.object().Up().y) * force, point);
}

void EmitEach(const std::vector<Ref<ParticleEmitter>>& effects) {
  for (const auto& effect : effects) {
    if (effect) effect->Emit(1);
  }
}

}  // namespace weapons
