#pragma once

#include "weapons/kelmar/ray_fan.h"

namespace Kelmar {

/// A rocket that wanders round the middle of the room, then flies straight on. Any contact sets it off.
class RocketBullet3 : public RayFan {
 public:
  static void Describe(engine::Class<RocketBullet3>& c);

  /// Draws its path and takes off.
  virtual void SetUp();
  void OnStart() override { SetUp(); }
  void OnContactBegin(const engine::Contact& /*contact*/) override { ExplosivesActive(); }

  /// The steps of the path, and the random points that steer it.
  int resolution = 50;
  int totalPoint = 20;
  /// Of the straight flight at the end.
  float speed = 10;

 private:
  engine::Routine Fly(std::vector<engine::Vec2> movePoints);
};

}  // namespace Kelmar
