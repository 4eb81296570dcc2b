/*
 * Gives two walkers their own answers to the base class's hooks for water, movement and facing.
 * One slides on a foot under a looped animation, the other is pushed as a single body and hops on
 * a timer. Each lets one limb decide whether it is in the water.
 */
#include "fighters/grid/walkers.h"

#include "body/grid/body_path.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

void Charectercontroller::Describe(Class<Charectercontroller>& c) {
  c.Base<RagdollController>()
      .Field("SkeletonAnimation", &Charectercontroller::SkeletonAnimation)
      .Field("RunAnim", &Charectercontroller::RunAnim)
      .Field("body", &Charectercontroller::body);
}

void Charectercontroller::PlacementCompleted() {
  RagdollController::PlacementCompleted();
  SetAnim(RunAnim, "Run", 1, true);
}

void Charectercontroller::FaceAhead() {
  constexpr float kScale = 1.3F;
  if (body) body->object().SetLocalScale({moveLeft ? kScale : -kScale, kScale});
}

void Charectercontroller::SetAnim(const std::string& anim, const std::string& name, float timeScale, bool loop) {
  // The label is compared, not the animation. Without a skeleton the label stays unset, so a later
  // call can still start it.
  if (currentAnim == name || !SkeletonAnimation) return;
  SkeletonAnimation->Play(anim, loop, timeScale);
  currentAnim = name;
}

void Charectercontroller::CheckInWater() { FollowWaterAt(body); }

void GridHopper::Describe(Class<GridHopper>& c) { c.Base<RagdollController>().Field("body", &GridHopper::body); }

void GridHopper::CheckInWater() { FollowWaterAt(body); }

void GridHopper::Move() {
  PushAhead(body, maxForce);
  Jump();
}

void GridHopper::Jump() {
  delta += FrameTime();
  if (delta <= moveStep) return;
  // Restarts from 0 without carrying the excess over, so hops are never closer than `moveStep`.
  delta = 0;
  if (body) body->AddForce(kUp * Strength(minForce));
}
