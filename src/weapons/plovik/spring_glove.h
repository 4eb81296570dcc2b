#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {
class DistanceJoint;
class LineRenderer;
class RigidBody;
}  // namespace engine

namespace Plovik {

/// A boxing glove on a spring, which punches over and over. It sits on the spring's housing.
class SpringGlove : public engine::Component {
 public:
  static void Describe(engine::Class<SpringGlove>& c);

  void OnWake() override;
  void OnStart() override { Run(PunchForEver()); }

  /// The glove, and the centre of its punch.
  engine::Ref<engine::RigidBody> slasherRb;
  engine::Ref<engine::Object> hitPoint;
  /// How far it shoots out in each frame, over the punch's time.
  engine::Curve slashCurve;
  float force = 0;
  engine::Sound punchClip;

 private:
  engine::Routine PunchForEver();
  bool IsWhole() const { return slasherRb && hitPoint; }
  /// Sets the spring's length, and turns both ends along it.
  void Reach(float length);
  void Punch() const;

  engine::Ref<engine::DistanceJoint> dis;
  /// Draws the spring.
  engine::Ref<engine::LineRenderer> r;
};

}  // namespace Plovik
