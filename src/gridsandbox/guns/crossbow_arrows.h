#pragma once

#include "engine/audio/sound.h"
#include "gridsandbox/guns/bullet.h"

namespace engine {
class HingeJoint;
}  // namespace engine
class BodyPath;

namespace grid {

/// What the three arrows share.
class Arrow : public Bullet {
 public:
  static void Describe(engine::Class<Arrow>& c);

  engine::Ref<engine::Object> arrowTrail;
  engine::Sound hitSound;

 protected:
  void Pierce(BodyPath& limb, const engine::Collider& shape, float push) const;
  void HideTrail() const;
};

}  // namespace grid

/// Sticks in the first limb that it meets, and drops off anything hard.
class CrossbowArrow : public grid::Arrow {
 public:
  static void Describe(engine::Class<CrossbowArrow>& c);

  void OnContactBegin(const engine::Contact& contact) override;

  float attackForce = 1000;
};

/// Flies through limbs and sticks in the room, nailing to it the limb that it is still inside.
class CrossbowArrow2 : public grid::Arrow {
 public:
  static void Describe(engine::Class<CrossbowArrow2>& c);

  void OnWake() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
  void OnDestroy() override;

  /// A dummy arrow, which neither hurts nor pushes.
  bool hasAttach = false;
  /// It is stuck in the room.
  bool hasPin = false;
  float force = 10000;

 protected:
  virtual void OnPierced(BodyPath& /*limb*/) {}

 private:
  void Pin();

  std::vector<engine::Ref<BodyPath>> currentBodyAttach;
  std::vector<engine::Ref<engine::HingeJoint>> totalJoin;
};

/// Sets the limbs on fire as well.
class CrossbowArrow3 : public CrossbowArrow2 {
 public:
  static void Describe(engine::Class<CrossbowArrow3>& c);

 private:
  void OnPierced(BodyPath& limb) override;
};
