/*
 * Ages the bomb every frame and steers it every physics step. While targetPath is empty a step
 * only searches; once it is set, steps drive the wheels instead. The age feeds both the colour and
 * the motor curve, and it grows during the search too, so a target found late meets a bomb already
 * well along.
 */
#include "weapons/kelmar/robo_bomb.h"

#include "body/limb.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Kelmar {

constexpr float kAgePerSecond = 0.5F;
constexpr float kWheelTorque = 100000;

void RoboBomb::Describe(Class<RoboBomb>& c) {
  c.Base<Bomb>()
      .Field("motorSpeed", &RoboBomb::motorSpeed)
      .Field("animCurve", &RoboBomb::animCurve)
      .Field("range", &RoboBomb::range)
      .Field("r", &RoboBomb::r)
      .Field("startColor", &RoboBomb::startColor)
      .Field("endColor", &RoboBomb::endColor)
      .Field("wheelColliders", &RoboBomb::wheelColliders)
      .Readout("targetPath", &RoboBomb::targetPath);
}

void RoboBomb::OnFrame() { deltaTime += kAgePerSecond * FrameTime(); }

void RoboBomb::OnStep() {
  if (targetPath) {
    DriveAtTarget();
  } else {
    FindTarget();
  }
}

// Takes the first limb in the query's order, which need not be the nearest. If there is none,
// targetPath stays empty and the next step looks again.
void RoboBomb::FindTarget() {
  for (const Ref<Collider>& collider : OverlapCircleAll(Position(), range)) {
    targetPath = collider->Get<body::Limb>();
    if (targetPath) return;
  }
}

void RoboBomb::DriveAtTarget() {
  const float gap = targetPath->Position().x - Position().x;
  // Straight above or below the target the direction is 0, which sets the motor speed to 0.
  const float direction = gap == 0 ? 0 : Sign(gap);
  r->color = Lerp(startColor, endColor, deltaTime);
  const Vec2 scale = object().LocalScale();
  // Mirrors only when the sprite faces away: direction -1 with scale 2 gives -2. Direction 0 keeps
  // the facing.
  if (direction * scale.x < 0) object().SetLocalScale({-scale.x, scale.y});
  for (const Ref<WheelJoint>& wheel : wheelColliders) {
    // Clockwise, which is negative, drives to the right.
    if (wheel) wheel->SetMotor(-direction * motorSpeed * animCurve.Evaluate(deltaTime), kWheelTorque);
  }
}

}  // namespace Kelmar
