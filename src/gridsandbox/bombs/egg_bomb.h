#pragma once

#include "gridsandbox/bombs/placed_bomb_controller.h"

namespace engine {
class RigidBody;
}

/// An egg that rolls at a limb in range.
class EasterBombombCotroller : public LandBombController1 {
 public:
  static void Describe(engine::Class<EasterBombombCotroller>& c);

  void UpdateControlelr() override;
  /// Starts its picture spinning, for good.
  void Attack();

  engine::Ref<BodyPath> currentTarget;
  float lockRange = 5;
  /// Units a second.
  float speed = 5;
  engine::Ref<engine::RigidBody> rb;
  engine::Ref<engine::Object> visual;
  /// Seconds for one turn.
  float duation = 1;

 private:
  bool isFirst = false;
};
