#pragma once

#include "engine/scene/component.h"

/// Draws a random path such as a wandering rocket takes, with the line renderer on its object. It moves nothing.
class RocketBulletRandomPath : public engine::Component {
 public:
  static void Describe(engine::Class<RocketBulletRandomPath>& c);

  void OnStart() override;

  /// The stretches of the line, and the random points that steer it.
  int resolution = 10;
  int totalPoint = 20;
  /// Those points lie within these ranges of the origin, each this far from the one before.
  int XRange = 5;
  int YRange = 5;
  float minDisTance = 2;
  float maxDistance = 4;
};
