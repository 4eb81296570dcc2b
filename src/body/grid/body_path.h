#pragma once

#include "body/grid/body_path_state.h"
#include "body/limb_base.h"

namespace engine {
class HingeJoint;
class RigidBody;
}  // namespace engine

class RagdollController;

/// A limb of a grid ragdoll. Items hurt it through the typed operations of `currentState`.
class BodyPath : public body::LimbBase {
 public:
  static void Describe(engine::Class<BodyPath>& c);

  void ChangeState(std::unique_ptr<BodyPathState> state);
  void SlicePath() override;

  /// Starts to dissolve it and makes it limp, which a ragdoll does not survive on a vital limb.
  void AcidAttack(engine::Vec2 position);
  /// Makes it limp and hides its picture, which shows the bones behind it.
  void SkeletonBody();
  /// Makes it swell until it bursts.
  void TransformingUp();
  /// In percent.
  void SetSize(int newSize);
  void EnterWater();
  void ExitWater();
  /// Creates the effect on the limb, emitting from the limb's shape.
  engine::Ref<engine::Object> SpawnBodyParticle(const engine::Template& effect);

  // --- Its ragdoll. Without an owner these do and give nothing. ---

  void DisableBalanceAll();
  void ChangeMove();
  engine::Ref<BodyPath> GetHead() const;
  std::vector<engine::Ref<BodyPath>> GetAllPath() const;
  /// Picks its blood and its hit sound from the game manager's lists; the first entries without an owner.
  int CharacterIndex() const;

  void AddBloodToBody(engine::Vec2 position, int diameter) override;
  void SpawnBlood(engine::Vec2 position, engine::Vec2 direction) override;
  void addLocalDripping(engine::Vec2 position, engine::Vec2 direction) override;
  void BeginGrab(engine::Vec2 pos) override;
  void EndGrab(engine::Vec2 pos) override;
  void OnEnable() override;
  void OnFrame() override;

  BodyPathState* currentState = nullptr;
  engine::Ref<RagdollController> m_controller;
  /// The limb is destroyed soon after this joint, or the body at its other end, is gone.
  engine::Ref<engine::HingeJoint> lifeJoint;

 private:
  void EnterFullState() override;
  void KillOwner() override;
  engine::Routine Swell();

  engine::Ref<engine::Object> localBlood;
  engine::Ref<engine::HingeJoint> joint;
  engine::Vec2 joinAnchor;
  engine::Ref<engine::RigidBody> CurrentRb;
  float _massDefaut = 0;
  bool isdeath = false;
  bool isTransfoming = false;
};
