/*
 * Lets a ragdoll walk and hop by itself in OnFrame unless MayWalk forbids it, and handles its
 * weapon, its turning and its clothes. isHolding links balance with walking: stopping the balance
 * sets it and recovering clears it. Clothes go on limb by limb through Dress, whose result tells
 * ApplyCloth whether the extras that depend on a dressed limb may follow.
 */
#include "fighters/plovik/ragdoll_controller.h"

#include "body/plovik/body_path.h"
#include "body/plovik/body_texture_handle.h"
#include "body/plovik/clothing.h"
#include "controls/plovik/properties_panel_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "fighters/held_weapon.h"
#include "weapons/plovik/melee_attack.h"

using engine::HingeJoint;
using engine::RigidBody;

namespace Plovik {
namespace {
constexpr float kPickRange = 3;
constexpr float kFreeArmsSeconds = 1;
constexpr engine::Vec2 kHeadAttachmentPlace{0, -0.35F};

// Null for an index past the end, so an arm or leg with fewer joints is skipped by Dress.
HingeJoint* JointAt(const fighters::Joints& joints, size_t index) {
  return index < joints.size() ? joints[index].get() : nullptr;
}

/// False when the limb is gone or hurt, or the outfit has nothing for it.
bool Dress(const HingeJoint* joint, const engine::Sprite& sprite) {
  const auto limb = joint ? joint->Get<BodyPath>() : nullptr;
  if (!sprite || !limb || !limb->IsIntact()) return false;
  // A limb without a texture handle still counts as dressed.
  if (const auto texture = limb->Get<BodyTextureHandle>()) texture->AppyTexture(sprite);
  return true;
}

void HangOn(engine::Object& head, const engine::Template& source) {
  const auto attachment = engine::InstantiateUnder(source, &head);
  if (!attachment) return;
  attachment->SetLocalPosition(kHeadAttachmentPlace);
  if (const auto hinge = attachment->Get<HingeJoint>()) hinge->SetConnectedBody(head.Get<RigidBody>());
}
}  // namespace

RagdollController::RagdollController() : Ragdoll(kPickRange) {}

void RagdollController::Describe(engine::Class<RagdollController>& c) {
  c.Base<Ragdoll>()
      .Field("CharacterIndex", &RagdollController::CharacterIndex)
      .Field("autoAttackPaths", &RagdollController::autoAttackPaths)
      .Field("AttackForce", &RagdollController::AttackForce)
      .Readout("attackUpdater", &RagdollController::attackUpdater)
      .Field("head", &RagdollController::head)
      .Field("clothApplied", &RagdollController::clothApplied)
      .Field("isHolding", &RagdollController::isHolding)
      .Field("isBamboo", &RagdollController::isBamboo)
      .Operation("ResetHandLimit", &RagdollController::ResetHandLimit);
}

void RagdollController::OnStart() {
  for (const auto& striker : autoAttackPaths) {
    if (striker) striker->active = true;
  }
  Ragdoll::OnStart();
}

void RagdollController::OnFrame() {
  // Runs even for a dead or held character, and before MayWalk, which looks at the current state.
  UpdateControlState();
  if (!MayWalk()) return;
  RunHopTimer();
  Walk();
}

bool RagdollController::IsPausedForEditing() const { return IsPropertiesPanelActive(); }

bool RagdollController::MayWalk() const {
  // Without any state the cast gives null, and the state does not forbid walking.
  return isAlive && !isHolding && !IsPausedForEditing() &&
         dynamic_cast<fighters::RagdollSanboxState*>(currentState.get()) == nullptr;
}

void RagdollController::Jump() {
  // Each leg is judged alone, so a character with one good leg still hops on it.
  if (leftFoot && LeftLegValid()) Hop(*leftFoot);
  if (rightFoot && RightLegValid()) Hop(*rightFoot);
}

void RagdollController::Mirror() {
  const auto neck = ragdollHead ? ragdollHead->Get<RigidBody>() : nullptr;
  if (!neck) return;
  // It turns on the spot, round its head. Limbs that were cut off lie where they fell.
  const float axisX = neck->Position().x;
  // Mirroring needs the head as its axis: with the head at x 5, a limb at x 3 goes to x 7. Bodies
  // hinged to it that are not in totalBodyPaths stay as they are.
  for (const auto& limb : fighters::HingedTo(object(), *neck)) {
    if (std::find(totalBodyPaths.begin(), totalBodyPaths.end(), limb) != totalBodyPaths.end()) {
      fighters::MirrorBody(*limb, axisX);
    }
  }
}

void RagdollController::StopBalance() {
  isHolding = true;
  Ragdoll::StopBalance();
}

void RagdollController::RevoverBalance() {
  isHolding = false;
  Ragdoll::RevoverBalance();
}

bool RagdollController::GetActive() const { return currentWeapone != nullptr; }

void RagdollController::CharacterActive() {
  if (currentWeapone) {
    currentWeapone->RealseWeapone();
  } else {
    TakeNearestWeapon();
  }
}

// The limits are off while the routine waits, and come back on after one second; both arms go
// together.
engine::Routine RagdollController::ResetHandLimit() {
  fighters::UseLimits(leftHands, false);
  fighters::UseLimits(rightHands, false);
  co_await engine::Seconds(kFreeArmsSeconds);
  fighters::UseLimits(leftHands, true);
  fighters::UseLimits(rightHands, true);
}

void RagdollController::ApplyCloth(const ClothingAttachController* cloth) {
  const ClothSpriteData* outfit = cloth ? cloth->SpritesFor(CharacterIndex) : nullptr;
  // The outfit is tested first, so a call that finds nothing to wear does not use up the single
  // chance. The exchange sets clothApplied at once, even if every limb then turns out to be hurt.
  if (outfit == nullptr || std::exchange(clothApplied, true)) return;

  // The attachment goes only on a head that was dressed.
  if (Dress(head, outfit->sprt_head)) HangOn(head->object(), cloth->headAttach);
  Dress(JointAt(bodys, 0), outfit->sprt_upper_body);
  Dress(JointAt(bodys, 1), outfit->sprt_middle_body);
  Dress(JointAt(bodys, 2), outfit->sprt_lower_body);
  for (const fighters::Joints* arm : {&leftHands, &rightHands}) {
    Dress(JointAt(*arm, 0), outfit->sprt_upper_hand);
    Dress(JointAt(*arm, 1), outfit->sprt_lower_hand);
  }
  Dress(JointAt(leftFoots, 0), outfit->sprt_upper_foot);
  Dress(JointAt(leftFoots, 1), outfit->sprt_lower_foot);
  if (Dress(JointAt(rightFoots, 0), outfit->sprt_upper_foot) && cloth->flipUpperLeg) {
    // Dress returned true, so the joint at index 0 exists.
    rightFoots[0]->Get<engine::SpriteRenderer>()->flipX = true;
  }
  Dress(JointAt(rightFoots, 1), outfit->sprt_lower_foot);
}

}  // namespace Plovik
