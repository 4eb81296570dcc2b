/*
 * Drives the glove with one endless routine: shoot out, punch, draw back, repeat. Each frame the
 * routine works out a length and Reach applies it to the joint, the housing, the glove and the
 * drawn line. Every stage checks IsWhole, so losing the glove or the hit point ends the loop, and
 * the line is then hidden.
 */
#include "weapons/plovik/spring_glove.h"

#include "controls/sandbox_sounds.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {
namespace {
constexpr float kShortest = 0.5F;
constexpr float kLongest = 2;
/// How fast the curve is read, and the units a second at which the glove returns.
constexpr float kPace = 2;
constexpr float kPunchRadius = 1;
}  // namespace

void SpringGlove::Describe(Class<SpringGlove>& c) {
  c.Field("slasherRb", &SpringGlove::slasherRb)
      .Field("hitPoint", &SpringGlove::hitPoint)
      .Field("slashCurve", &SpringGlove::slashCurve)
      .Field("force", &SpringGlove::force)
      .Field("punchClip", &SpringGlove::punchClip);
}

void SpringGlove::OnWake() {
  dis = Get<DistanceJoint>();
  r = Get<LineRenderer>();
}

Routine SpringGlove::PunchForEver() {
  while (IsWhole()) {
    if (punchClip) controls::PlayFXSound(punchClip);
    float length = 0;
    for (float time = 0; length < kLongest && IsWhole();) {
      time += kPace * FrameTime();
      // The curve gives a step, not a position: the steps add up until the length reaches 2.
      length += slashCurve.Evaluate(time);
      Reach(length);
      co_await EndOfFrame();
    }
    if (IsWhole()) Punch();
    while (length > 0 && IsWhole()) {
      // The way back from 2 takes about a second. The joint stops at 0.5, so the last quarter of
      // that second is a pause before the next punch.
      length -= kPace * FrameTime();
      Reach(length);
      co_await EndOfFrame();
    }
  }
  r->SetEnabled(false);
}

void SpringGlove::Reach(float length) {
  dis->SetDistance(std::clamp(length, kShortest, kLongest));
  // Turning the housing would swing the glove, its child, round with it.
  const Vec2 glove = slasherRb->Position();
  const float angle = (glove - Position()).Angle();
  object().SetAngle(angle);
  // The position was read before the housing turned, and putting it back here leaves the glove
  // where physics had it.
  slasherRb->object().SetPositionAndAngle(glove, angle);
  r->points = {Position(), glove};
}

void SpringGlove::Punch() const {
  const Vec2 centre = hitPoint->Position();
  for (const Ref<Collider>& collider : OverlapCircleAll(centre, kPunchRadius)) {
    const auto rigid = collider->Get<RigidBody>();
    // The direction is normalized, so a body at the rim is pushed as hard as one near the centre.
    if (rigid) rigid->AddForce((collider->Position() - centre).Normalized() * force);
  }
}

}  // namespace Plovik
