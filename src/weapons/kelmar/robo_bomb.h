#pragma once

#include "weapons/kelmar/bomb.h"

namespace engine {
class SpriteRenderer;
class WheelJoint;
}  // namespace engine

namespace body {
class Limb;
}

namespace Kelmar {

/// A bomb on wheels that drives at the first limb it finds, blushing as its time runs out.
class RoboBomb : public Bomb {
 public:
  static void Describe(engine::Class<RoboBomb>& c);

  void OnFrame() override;
  void OnStep() override;

  /// Of the wheels, in degrees a second, and a factor over its age.
  float motorSpeed = 5;
  engine::Curve animCurve;
  /// How far it sees.
  float range = 5;
  engine::Ref<engine::SpriteRenderer> r;
  engine::Color startColor;
  engine::Color endColor;
  std::vector<engine::Ref<engine::WheelJoint>> wheelColliders;
  engine::Ref<body::Limb> targetPath;

 private:
  void FindTarget();
  void DriveAtTarget();

  /// Its age: 1 after two seconds.
  float deltaTime = 0;
};

}  // namespace Kelmar
