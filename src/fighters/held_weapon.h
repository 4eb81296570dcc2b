#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace fighters {

class Ragdoll;

/// Lets a Plovik or Kelmar ragdoll hold the weapon on the same object. Its kinds join it to the hands and attack.
class RagdollWeapone : public engine::Component {
 public:
  static void Describe(engine::Class<RagdollWeapone>& c);

  /// Takes it up, and drops it.
  virtual void ApplyToRagdoll(Ragdoll& targetController);
  virtual void RealseWeapone();
  /// Runs every frame while it is held.
  virtual void UpdateController();
  /// Strikes or fires at an object, or at a ragdoll.
  virtual void Attack(engine::Object& /*targetTransform*/) {}
  virtual void Attack(Ragdoll& /*controller*/) {}
  std::vector<engine::Ref<engine::Collider>> GetAllObjectCollider() const;

  void OnWake() override;
  void OnFrame() override;

  /// The holder.
  engine::Ref<Ragdoll> currentController;
  engine::Ref<Ragdoll> currentTargetController;
  bool hasPicked = false;

 protected:
  engine::Ref<engine::RigidBody> rb;

 private:
  void IgnoreHolder(bool ignore);
};

}  // namespace fighters
