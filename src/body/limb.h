#pragma once

#include "body/body_path_state.h"
#include "body/limb_base.h"
#include "engine/audio/sound.h"

namespace fighters {
class Ragdoll;
}

namespace body {

/// Flesh bleeds, metal sparks, and rubble takes no melee damage.
enum class body_material { human, steal, rubble };
inline std::vector<std::string_view> EnumNames(body_material) { return {"human", "steal", "rubble"}; }

/// A limb of the Plovik or the Kelmar set. Senders find it on the object that they touched:
///
///   if (const auto limb = other.Get<body::Limb>()) limb->TakeHit(this, body::BulletHit{point, direction});
class Limb : public LimbBase {
 public:
  static void Describe(engine::Class<Limb>& c);

  void ChangeState(std::unique_ptr<BodyPathState> state);
  /// Hands a hit to the damage entry of the current state.
  void TakeHit(const TakeDamageBehavior* sender, const Payload& payload) {
    currentState->TakeDamageToBodyPath(sender, payload);
  }

  /// Also kills the ragdoll when the limb is vital.
  void DestroyHingeJoint() override;
  /// Freezes it, which a ragdoll does not survive on a vital limb.
  void AffectIce();
  /// Starts to dissolve it and makes it limp.
  void AxitAttack();
  bool GetControllerIsAutoAttack() const;

  void BeginGrab(engine::Vec2 pos) override;
  void EndGrab(engine::Vec2 pos) override;
  void OnStart() override;
  void OnDestroy() override;

  BodyPathState* currentState = nullptr;
  engine::Ref<fighters::Ragdoll> m_controller;
  body_material body_Material = body_material::human;
  /// Inactive until the limb starts to bleed.
  engine::Ref<engine::Object> localDripingParticle;
  engine::Sound hitClip;

 protected:
  /// Moves the dripping there, and starts the bleeding.
  void Drip(engine::Vec2 position, engine::Vec2 direction);

 private:
  void KillOwner() override;
  void TakeLossOf(const LimbBase& neighbour) override;
};

}  // namespace body
