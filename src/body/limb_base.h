#pragma once

#include <memory>
#include <vector>

#include "body/hinge_lock.h"
#include "body/limb_state.h"
#include "core/grabable.h"
#include "engine/scene/component.h"

namespace engine {
class Template;
}  // namespace engine

namespace body {

class BloodPool;
class LimbTexture;

/// What the limbs of all three sets have in common. It sits on the object that has the limb's rigid body, collider,
/// picture and the hinge that hangs it on its neighbour. A limb may be without an owner.
class LimbBase : public engine::Component, public IGrabableObject {
 public:
  static void Describe(engine::Class<LimbBase>& c);

  /// Its length is the strength of the impact.
  static engine::Vec2 ComputeTotalImpulse(const engine::Contact& contact);

  LimbState& State() const { return *state_; }
  /// Jumps to the pieced state.
  virtual void SlicePath() = 0;

  // --- Losing it ---

  /// Tears it off the limb that it hangs on.
  virtual void DestroyHingeJoint() { Detach(); }
  /// Hurts the connected limbs and destroys this one, once.
  void DestroyBodyPath();
  /// Makes it limp for good.
  void DisableBalance();
  /// Lets it collide with the rest of its ragdoll again.
  void RestoreCollisions();
  /// When it is vital: makes all its ragdoll's limbs limp for good, and kills the ragdoll.
  void VitalKill();
  void KillOwnerIfVital();

  // --- Its looks. Positions are world points, diameters pixels of its picture. ---

  virtual void AddBloodToBody(engine::Vec2 position, int diameter);
  /// A splash, and the dripping that makes it bleed.
  virtual void SpawnBlood(engine::Vec2 position, engine::Vec2 direction);
  virtual void addLocalDripping(engine::Vec2 position, engine::Vec2 direction) = 0;
  void AddHitEffect(engine::Vec2 position, const engine::Template& effect);
  void TakePaint(engine::Vec2 position, int diameter, engine::Color color);
  /// Sets it on fire, which a ragdoll does not survive on a vital limb.
  void AffectHot();

  // --- Its hinge ---

  /// Locks the hinge at its present angle, and frees it again.
  void FreezeeBodyPath();
  void UnFreezeeBodyPath();

  void OnEnable() override;
  void OnFrame() override;

  std::vector<engine::Ref<LimbBase>> connectedBodys;
  engine::Ref<LimbTexture> textureHandle;
  engine::Ref<BloodPool> bloodPool;
  /// The health of the hurt state, and of the cut and pieced states.
  int healState_1 = 100;
  int healState_2 = 100;
  /// It bleeds.
  bool hurt = false;
  /// Its ragdoll dies without it.
  bool requireForAlive = false;
  /// Colliders of its own ragdoll that it passes through until it is cut off.
  std::vector<engine::Ref<engine::Collider>> igroneCollision;

 protected:
  /// The replaced state lives on until the next frame, since it may be the caller.
  void Enter(std::unique_ptr<LimbState> state);
  /// Removes the hinge and hurts the limb at its other end.
  void Detach();

 private:
  virtual void EnterFullState() = 0;
  /// Does nothing without a living owner.
  virtual void KillOwner() = 0;
  /// A neighbour was torn off or destroyed.
  virtual void TakeLossOf(const LimbBase& /*neighbour*/) {}

  std::unique_ptr<LimbState> state_;
  std::vector<std::unique_ptr<LimbState>> replacedStates_;
  HingeLock hingeLock_;
  bool destroyed_ = false;
};

}  // namespace body
