/*
 * Runs the piranha through a loop of three states: it waits in PiranhaIdle, leaps in PiranhaJump,
 * and after a hit pauses in PiranhaBit before it waits again. A leap that meets no limb goes
 * straight back to idle on landing. The wound is dealt once, at the moment of the catch, not
 * during the pause.
 */
#include "creatures/plovik/piranha_controller.h"

#include "body/plovik/body_path.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {

void PiranhaController::Describe(Class<PiranhaController>& c) {
  c.Base<AnimalController>().Field("attackPosition", &PiranhaController::attackPosition);
}

std::shared_ptr<AnimalState> PiranhaController::FirstState() const { return std::make_shared<PiranhaIdle>(); }

void PiranhaController::OnStep() {
  if (GetTarget()) UpdateCharacterDirection();
}

void PiranhaIdle::EnterState(AnimalController& animal) { animal.m_animator->SetBool("idle", true); }

void PiranhaIdle::ExitState(AnimalController& animal) { animal.m_animator->SetBool("idle", false); }

void PiranhaIdle::UpdateState(AnimalController& animal) {
  deltaAttack += FrameTime();
  if (deltaAttack <= animal.attackDuration) return;
  // The count restarts even without a target, so one that turns up just afterwards waits almost a
  // full `attackDuration`.
  deltaAttack = 0;
  if (animal.GetTarget()) animal.ChangeState(std::make_shared<PiranhaJump>());
}

void PiranhaJump::EnterState(AnimalController& animal) {
  // The upward part is 1 however far or high the limb is; only the side follows the target.
  if (const auto limb = animal.GetTarget()) animal.Leap(*limb, {animal.AttackDirection(), 1}, junpForce);
}

void PiranhaJump::UpdateState(AnimalController& animal) {
  const Object& mouth = *static_cast<PiranhaController&>(animal).attackPosition;
  if (const auto limb = animal.LimbAt(mouth)) {
    // The code below uses only locals and the controller, since this state has just been replaced.
    animal.ChangeState(std::make_shared<PiranhaBit>());
    const Vec2 wound = limb->Get<Collider>()->ClosestPoint(mouth.Position());
    limb->State().AnimalAttack(animal.damage, wound, mouth.Position() - limb->Position());
  } else if (animal.IsGrounded()) {
    animal.ChangeState(std::make_shared<PiranhaIdle>());
  }
}

void PiranhaBit::EnterState(AnimalController& animal) { animal.m_animator->SetTrigger("attack"); }

void PiranhaBit::UpdateState(AnimalController& animal) {
  attackDuration -= FrameTime();
  if (attackDuration < 0) animal.ChangeState(std::make_shared<PiranhaIdle>());
}

}  // namespace Plovik
