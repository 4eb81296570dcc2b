#pragma once

#include "engine/scene/component.h"

/// Turns its object steadily. In the flat world a turn about x or y shows as a squeeze along the other axis.
class Rotator : public engine::Component {
 public:
  static void Describe(engine::Class<Rotator>& c);

  void OnStart() override { restScale_ = object().LocalScale(); }
  void OnFrame() override;

  /// Degrees a second.
  float speed = 0;
  /// Both directions of one axis cancel out.
  bool ForwardX = false, ForwardY = false, ForwardZ = false;
  bool ReverseX = false, ReverseY = false, ReverseZ = false;

 private:
  engine::Vec2 restScale_;
  float aboutX_ = 0;
  float aboutY_ = 0;
};

/// Circles the place where it started.
class RandomCircularMovement : public engine::Component {
 public:
  static void Describe(engine::Class<RandomCircularMovement>& c);

  void OnStart() override { centerPosition = Position(); }
  void OnFrame() override;

  float radius = 5;
  /// Radians a second.
  float speed = 2;

 private:
  engine::Vec2 centerPosition;
};

/// Marks an object, and does nothing.
class MarkPositionPreview : public engine::Component {};
