/*
 * Walks a bomb toward its inherited target and keeps the animator in step with the body. Each
 * update works out whether the target is in range and whether it is far enough to one side, then
 * walks or stands. Walk is the hook where a variant adds turning.
 */
#include "gridsandbox/bombs/walking_bombs.h"

#include "body/grid/body_path.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/chase.h"

using namespace engine;

namespace grid {

void WalkingBomb::Describe(Class<WalkingBomb>& c) {
  c.Base<GroundVehicle>()
      .Field("m_anim", &WalkingBomb::m_anim)
      .Field("rb", &WalkingBomb::rb)
      .Field("moveSpeed", &WalkingBomb::moveSpeed);
}

void WalkingBomb::HandleOnGameStopped() {
  GroundVehicle::HandleOnGameStopped();
  m_anim->SetBool("isMoving", false);
}

void WalkingBomb::UpdateControlelr() {
  GroundVehicle::UpdateControlelr();
  const bool inRange = currentTarget && ToTarget().Length() < static_cast<float>(attackRange);
  // Only the sideways distance counts here, so the bomb stands still beneath a target that is in
  // range.
  const bool isMoving = inRange && std::abs(ToTarget().x) > kOverhead;
  if (inRange) m_anim->SetFloat("direction", GetMoveDiretion());
  m_anim->SetBool("isMoving", isMoving);
  // Standing needs an explicit zero, or the last walking velocity would remain.
  isMoving ? Walk(GetMoveDiretion()) : rb->SetVelocity({});
}

void WalkingBomb::Walk(float side) { rb->SetVelocity({moveSpeed * side * FrameTime(), 0}); }

}  // namespace grid

void CraymoreController2::Walk(float side) {
  WalkingBomb::Walk(side);
  grid::Face(object(), side);
}
