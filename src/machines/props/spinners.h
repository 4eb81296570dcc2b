#pragma once

#include "engine/scene/component.h"

/// Turns its object steadily.
class RotateAroundPoint : public engine::Component {
 public:
  static void Describe(engine::Class<RotateAroundPoint>& c);
  void OnFrame() override;

  /// Degrees a second, and the angle reached.
  float rotateSpeed = 10;
  float r = 0;
};

/// Starts askew, and turns its object a notch at every physics step.
class TestSetRotation : public engine::Component {
 public:
  void OnWake() override { object().SetAngle(kFirstAngle); }
  void OnStep() override { object().SetAngle(Angle() + kNotch); }

 private:
  static constexpr float kFirstAngle = 45;
  static constexpr float kNotch = 5;
};

/// Loops the one clip of the skeleton on its object.
class SkeletonControll : public engine::Component {
 public:
  void OnWake() override;
};
