/*
 * Lets a weapon strike limbs by comparing the ragdoll id stored at the start with the one on the
 * limb.
 */
#include "weapons/kelmar/melee_attack.h"

#include "body/kelmar/body_path.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"
#include "fighters/kelmar/ragdoll_controller.h"

namespace Kelmar {

void MeleeAttack::Describe(engine::Class<MeleeAttack>& c) {
  c.Base<weapons::MeleeAttack>().Field("controller", &MeleeAttack::controller);
}

void MeleeAttack::OnStart() {
  // Read once, so a controller assigned later changes nothing. Without one the id stays 0.
  if (controller) _ragdollId = controller->GetId();
}

void MeleeAttack::m_OnContactEnter(const engine::Contact& contact) {
  if (!IsHardEnough(contact)) return;
  const auto limb = contact.OtherObject().Get<BodyPath>();
  if (limb && limb->pathID != _ragdollId) Strike(contact);
}

void MeleeAttack::ArmPiece(engine::Object& piece) const { ArmPieceIfOneOf<MeleeAttack, Sword, Axe, StableWood>(piece); }

}  // namespace Kelmar
