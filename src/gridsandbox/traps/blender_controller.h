#pragma once

#include "gridsandbox/item_controller.h"

class SawBlender;

/// Runs down by the clock, and tears off and sucks in every limb that enters it.
class BlenderController : public ItemController {
 public:
  static void Describe(engine::Class<BlenderController>& c);

  using ItemController::Setup;
  void Setup(const Localization& variant, int levelIndex, engine::Vec2 point) override;
  void UpdateControlelr() override;
  void OnTriggerBegin(engine::Collider& other) override;

  std::vector<engine::Ref<SawBlender>> sawBlenders;
  /// Seconds for the blades to turn by 10 degrees.
  float speed = 0;
  float pullForce = 1000;
  engine::Ref<engine::Object> pivotHole;

 private:
  float deltaAttack = 0;
  float attackDuration = 1;
};

/// Something that cuts on contact.
class SawAttack {
 public:
  virtual ~SawAttack() = default;
  virtual void OnAttackSaw(const engine::Contact& /*contact*/) {}
};

/// One of the blender's blades.
class SawBlender : public engine::Component, public SawAttack {
 public:
  static void Describe(engine::Class<SawBlender>& c);

  /// Starts it turning, by 10 degrees in each `stepSeconds`.
  void Attack(float stepSeconds);
  void OnAttackSaw(const engine::Contact& contact) override;
  void OnContactBegin(const engine::Contact& contact) override { OnAttackSaw(contact); }

  int Dame = 0;
  int CoinGet = 0;
};

/// A trigger that pulls limbs toward its centre.
class ForceHut : public engine::Component {
 public:
  static void Describe(engine::Class<ForceHut>& c);

  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  float Force = 0;
  /// Goes on pulling after the first tug.
  bool Stay = true;
};
