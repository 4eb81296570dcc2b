/*
 * Moves a single body by pushing it sideways and hopping at intervals. Move and MoveToTarget share
 * Slide, which adds up jumpDelta while it is moving and jumps once the given interval has passed.
 */
#include "fighters/kelmar/sokis.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

namespace Kelmar {

void SokisKM::Describe(engine::Class<SokisKM>& c) {
  c.Base<RagdollController>()
      .Field("body", &SokisKM::body)
      .Field("UseWeapon", &SokisKM::UseWeapon)
      .Readout("jumping", &SokisKM::jumping)
      .Operation("Onground", &SokisKM::Onground);
}

void SokisKM::Move(engine::Vec2 direction) {
  if (direction.IsZero()) {
    // Letting go of the stick restarts the wait for the next hop.
    jumpDelta = 0;
  } else {
    Slide(direction.x > 0 ? 1 : -1, moveStep);
  }
}

void SokisKM::MoveToTarget(const engine::Object* targetTransform) {
  RagdollController::MoveToTarget(targetTransform);
  if (targetTransform != nullptr) Slide(lastDirection, jumpDuration);
}

void SokisKM::Slide(int direction, float secondsBetweenHops) {
  SetOut(direction);
  if (!body) return;
  body->object().SetLocalScale({-direction, 1});  // It is drawn facing left.
  body->AddForce(WalkingForce(direction));
  jumpDelta += engine::FrameTime();
  if (jumpDelta > secondsBetweenHops) Jump();
}

void SokisKM::Jump() {
  // The body is tested first, so a call without one leaves jumping as it was; once set, only
  // Onground clears it.
  if (!body || std::exchange(jumping, true)) return;
  jumpDelta = 0;
  body->AddForce(engine::kUp * minForce * jumpForcce * engine::FrameTime());
}

void SokisKM::CharacterActive() {
  if (UseWeapon) RagdollController::CharacterActive();
}

}  // namespace Kelmar
