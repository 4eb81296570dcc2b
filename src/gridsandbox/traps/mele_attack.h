#pragma once

#include "engine/scene/event.h"
#include "engine/scene/template.h"

namespace engine {
class RigidBody;
}  // namespace engine
class ItemController;

namespace grid {

/// What the parts that hurt by touch share. They heed neither the phase nor the energy of the trap they are on.
class HitPart : public engine::Component {
 public:
  static void Describe(engine::Class<HitPart>& c);

  int attackForce = 0;
  int Dame = 0;
  int CoinGet = 0;
  /// Draws `CoinGet` anew, as 0 or 1, at every hit.
  bool coinRate = false;
  /// After every hit.
  engine::Event<> OnActive;
  engine::Template Efx;

 protected:
  void RedrawCoin();
  void ShowEffect(engine::Vec2 point) const;
};

}  // namespace grid

/// Wounds the limbs that it touches, and knocks them away.
class MeleAttack : public grid::HitPart {
 public:
  static void Describe(engine::Class<MeleAttack>& c);

  void OnContactBegin(const engine::Contact& contact) override;

  /// Each hit pushes `rb` back by `ForceReflect`.
  bool Reflect = false;
  int ForceReflect = 0;
  engine::Ref<engine::RigidBody> rb;
  /// Spares a limb that meets it with less momentum than `ForceCheck`.
  bool CheckForce = false;
  float ForceCheck = 0;
};

/// Knocks them straight up instead, however softly they touch.
class MeleAttackUp : public MeleAttack {
 public:
  static void Describe(engine::Class<MeleAttackUp>& c);

  void OnContactBegin(const engine::Contact& contact) override;
};

/// Wounds the limbs that enter its trigger, and pushes them away from its centre.
class TriggerAttack : public grid::HitPart {
 public:
  static void Describe(engine::Class<TriggerAttack>& c);

  void OnTriggerBegin(engine::Collider& other) override;
};

/// A blade that deals its trap's highest damage and pays its level.
class AxeController : public engine::Component {
 public:
  static void Describe(engine::Class<AxeController>& c);

  void OnContactBegin(const engine::Contact& contact) override;

  engine::Ref<ItemController> Controller;
  float attackForce = 1000;
};
