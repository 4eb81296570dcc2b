#pragma once

#include "engine/audio/sound.h"
#include "gridsandbox/item_object.h"
#include "gridsandbox/traps/melee_attack_controller.h"

namespace engine {
class RigidBody;
}  // namespace engine

/// Thrusts a row of spikes out when a limb comes near.
class SpikeTrapController : public MeleeAttackController {
 public:
  static void Describe(engine::Class<SpikeTrapController>& c);

  void OnTriggerBegin(engine::Collider& other) override;
  void Active() override;

  /// The spikes move sideways for `left` and `right`, and otherwise up and down.
  localization currentLocaliation = localization::top;
  bool processing = false;
  /// Mark the lines that the spikes stand on when in and when out.
  engine::Ref<engine::Object> start;
  engine::Ref<engine::Object> end;
  std::vector<engine::Ref<engine::RigidBody>> allSpikes;
  float slashTime = 0.5F;
  /// The share of the way out, over the share of `slashTime`.
  engine::Curve curve;
  engine::Sound thrustSound;

 private:
  engine::Routine Thrust();
  void MoveSpikes(float share);
};

/// One spike. It impales one limb at a time, and flings away every limb that leaves it.
class SpikeTrapBody : public engine::Component {
 public:
  static void Describe(engine::Class<SpikeTrapBody>& c);

  void OnStart() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
  void OnDisable() override { Unstick(); }

  engine::Ref<ItemController> controller;
  bool isHit = false;

 private:
  void Unstick();

  /// The bodies that this spike slowed down, each with the drag that it had.
  std::vector<std::pair<engine::Ref<engine::RigidBody>, float>> stuck_;
};
