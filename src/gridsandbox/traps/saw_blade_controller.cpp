/*
 * Drives a saw blade by a wheel joint's motor, and wounds and pushes each limb that the blade
 * touches. `Setup` ends in `Active`, so the saw turns as soon as it is set up.
 */
#include "gridsandbox/traps/saw_blade_controller.h"

#include "body/grid/body_path.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/scene/describe.h"
#include "gridsandbox/limb_forces.h"

using namespace engine;

void SawBladeController::Describe(Class<SawBladeController>& c) {
  c.Base<MeleeAttackController>()
      .Field("speed", &SawBladeController::speed)
      .Field("join", &SawBladeController::join)
      .Field("attackForce", &SawBladeController::attackForce);
}

void SawBladeController::Setup(const Localization& variant, int levelIndex, Vec2 point) {
  MeleeAttackController::Setup(variant, levelIndex, point);
  deltaAttack = 0;
  Active();
}

void SawBladeController::Active() {
  MeleeAttackController::Active();
  // Tested after the base's action, so the motor goes by the health that is left then.
  health > 0 ? join->SetMotor(speed) : join->StopMotor();
}

void SawBladeController::OnContactBegin(const Contact& contact) {
  const auto limb = contact.other.Get<BodyPath>();
  if (!limb) return;
  limb->currentState->AttackToBody(contact.point, contact.normal, GetRandomDamageInRange(), level);
  // The push goes against the contact normal, while the wound takes the normal as it is.
  grid::Push(*limb, -contact.normal * attackForce);
}
