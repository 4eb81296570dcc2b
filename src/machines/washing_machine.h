#pragma once

#include "machines/hinted_machine.h"

namespace machines {

/// Whirls whatever lies in its drum for a minute.
class WashingMachine : public HintedMachine {
 public:
  static void Describe(engine::Class<WashingMachine>& c);
  WashingMachine() : HintedMachine("maygiat") {}
  void OnFrame() override;

  void active();
  void OnClick(engine::Vec2 /*pos*/) override { active(); }

  engine::Ref<engine::Object> rotateCenter;
  /// The drum's picture.
  engine::Ref<engine::Object> longGiat;
  /// Degrees a frame for the drum; degrees a second, for each collider in it, for the point that they chase.
  float speed = 100;
  float radius = 0;
  float force = 0;

 private:
  /// Advances the chased point, and gives its place on the collider's own circle.
  engine::Vec2 moveInCircle(const engine::Collider& collider);

  /// From 0 at rest to 1 at full speed.
  float deltaSpeed = 0;
  float angle = 0;
  bool isActive = false;
};

}  // namespace machines

namespace Plovik {
class WashingMachine : public machines::WashingMachine {};
}  // namespace Plovik

namespace Kelmar {
class WashingMachine : public machines::WashingMachine {};
}  // namespace Kelmar
