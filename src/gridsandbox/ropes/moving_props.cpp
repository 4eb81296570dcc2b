/*
 * Moves props frame by frame: one by adding to stored angles, the other by working out its place
 * from the clock.
 */
#include "gridsandbox/ropes/moving_props.h"

#include "engine/scene/describe.h"

using namespace engine;

void Rotator::Describe(Class<Rotator>& c) {
  c.Field("speed", &Rotator::speed)
      .Field("ForwardX", &Rotator::ForwardX)
      .Field("ForwardY", &Rotator::ForwardY)
      .Field("ForwardZ", &Rotator::ForwardZ)
      .Field("ReverseX", &Rotator::ReverseX)
      .Field("ReverseY", &Rotator::ReverseY)
      .Field("ReverseZ", &Rotator::ReverseZ);
}

void Rotator::OnFrame() {
  // At a speed of 90 a frame of 0.02 seconds adds 1.8 degrees. Wrapping keeps the angle from
  // growing without end.
  const auto turned = [this](float degrees, bool forward, bool reverse) {
    return forward == reverse ? degrees : WrapAngle(degrees + (forward ? speed : -speed) * FrameTime());
  };
  aboutX_ = turned(aboutX_, ForwardX, ReverseX);
  aboutY_ = turned(aboutY_, ForwardY, ReverseY);
  // The x of a unit vector is the cosine: a turn of 60 degrees about y halves the width, 90
  // flattens it, and more mirrors it.
  const Vec2 squeeze{Vec2::FromAngle(aboutY_).x, Vec2::FromAngle(aboutX_).x};
  object().SetLocalPose(
      {object().LocalPosition(), turned(object().LocalAngle(), ForwardZ, ReverseZ), restScale_ * squeeze});
}

void RandomCircularMovement::Describe(Class<RandomCircularMovement>& c) {
  c.Field("radius", &RandomCircularMovement::radius).Field("speed", &RandomCircularMovement::speed);
}

void RandomCircularMovement::OnFrame() {
  // The phase comes from the clock and not from the start, so props of equal speed share one
  // angle.
  const double phase = Now() * speed;
  object().SetPosition(centerPosition + Vec2{std::cos(phase), std::sin(phase)} * radius);
}
