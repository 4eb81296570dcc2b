#pragma once

#include "engine/scene/component.h"

namespace machines {

/// A visualiser: at the space key, its object's line shows how far a fan of rays gets.
class RayEmitter : public engine::Component {
 public:
  static void Describe(engine::Class<RayEmitter>& c);
  void OnFrame() override;

  void EmitRays();

  int rayCount = 360;
  float rayLength = 5;
};

}  // namespace machines

namespace Plovik {
class RayEmitter : public machines::RayEmitter {};
}  // namespace Plovik

namespace Kelmar {
class RayEmitter : public machines::RayEmitter {};
}  // namespace Kelmar
