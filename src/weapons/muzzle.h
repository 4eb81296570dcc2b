#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace engine {
class ParticleEmitter;
class RigidBody;
}  // namespace engine

// What firearms, cannons and turrets do alike when they fire.
namespace weapons {

/// Creates a projectile at the muzzle, pointing and flying the way the muzzle faces. An empty template gives none.
engine::Ref<engine::Object> LaunchFrom(const engine::Object& muzzle, const engine::Template& projectile, float speed);
/// Kicks a weapon at a world point: back and up, when it lies level.
void Recoil(engine::RigidBody& weapon, float force, engine::Vec2 point);
/// One particle from each effect that is there.
void EmitEach(const std::vector<engine::Ref<engine::ParticleEmitter>>& effects);

}  // namespace weapons
