#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace fighters {

class Ragdoll;
class RagdollAttackUpdater;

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
  /// The holder has just turned round, which may have moved its hands.
  virtual void FaceWithHolder() {}
  /// How its holder fights with it; none when it has no attack.
  virtual std::shared_ptr<RagdollAttackUpdater> MakeRoutine() const { return nullptr; }
  virtual bool IsWorthFetching() const { return true; }
  /// The living, auto-fighting and unarmed ragdoll that the contact is with, or none.
  static Ragdoll* EmptyHandedFighterIn(const engine::Contact& contact);
  /// Has the ragdoll take it up and fight with it. False when it is not free, or the ragdoll cannot hold it.
  bool ArmFighter(Ragdoll& fighter);
  std::vector<engine::Ref<engine::Collider>> GetAllObjectCollider() const;

  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// The holder.
  engine::Ref<Ragdoll> currentController;
  engine::Ref<Ragdoll> currentTargetController;
  bool hasPicked = false;

 protected:
  /// Removes its joints to the hands.
  virtual void LetGo() {}
  template <class Joint>
  static void Discard(engine::Ref<Joint>& joint) {
    if (Joint* gone = std::exchange(joint, nullptr)) gone->Remove();
  }
  /// Moves it so that its own point `grip` lies at `grab` and it points along `bearing`, right side up for its holder.
  void PlaceAt(const engine::Object& grab, engine::Vec2 grip, float bearing);
  /// One step toward a world angle, at a pace that does not throw the holder.
  void TurnToward(float bearing);
  /// Lifts it clear of whoever dropped it.
  void Toss();
  void AttackHeadOf(const Ragdoll& target);
  const Ragdoll* LivingTarget() const;

  engine::Ref<engine::RigidBody> rb;

 private:
  void IgnoreHolder(bool ignore);
};

}  // namespace fighters
