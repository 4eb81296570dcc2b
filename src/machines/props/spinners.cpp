/*
 * Small components that turn an object or loop its skeleton's animation.
 */
#include "machines/props/spinners.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/describe.h"

using namespace engine;

void RotateAroundPoint::Describe(Class<RotateAroundPoint>& c) {
  c.Field("rotateSpeed", &RotateAroundPoint::rotateSpeed).Field("r", &RotateAroundPoint::r);
}

void RotateAroundPoint::OnFrame() {
  // Whatever r is set to is the starting angle: from 90, half a second at 10 reaches 95.
  r += FrameTime() * rotateSpeed;
  object().SetAngle(r);
}

void SkeletonControll::OnWake() { Get<Skeleton>()->Play("animation", true); }
