/*
 * Adapts the shared selection edits to limbs, weapons and explosives. A limb hands flipping, use
 * and auto-attack to the ragdoll above it, and resizing it moves the limbs it is hinged to. Whole
 * weapons collect their bodies and pictures once at start, and later edits walk those lists after
 * dropping destroyed entries. Firearms forward shot settings to a ranged control on the same
 * object, if there is one.
 */
#include "controls/plovik/selectable_kinds.h"

#include "body/limb.h"
#include "controls/plovik/ranged_properties_control.h"
#include "core/grabable.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "fighters/ragdoll.h"
#include "weapons/explosives.h"

using namespace engine;
using fighters::Ragdoll;

namespace Plovik {
namespace {

using Bodies = std::vector<Ref<RigidBody>>;

// Needs at least one limb, since the search starts from the first one's position. After that only
// collider bounds count, so another limb without colliders has no say.
float LowestPoint(const Bodies& limbs) {
  float lowest = limbs.front()->Position().y;
  for (const auto& limb : limbs) {
    for (const auto& collider : limb->Colliders()) lowest = std::min(lowest, collider->Bounds().min.y);
  }
  return lowest;
}

/// Moves each limb so that the two anchors of its hinge meet.
void CloseHinges(const Bodies& limbs) {
  // Moving a limb reopens the hinge of one that hangs on it. If the list runs from the far end
  // inward, each pass settles just one more hinge, so a chain of four needs four passes.
  constexpr int kLongestChain = 4;
  for (int pass = 0; pass < kLongestChain; ++pass) {
    for (const auto& limb : limbs) {
      const auto hinge = limb->Get<HingeJoint>();
      if (!hinge || !hinge->IsEnabled() || !hinge->ConnectedBody()) continue;
      // Both anchors are world points: with its own at height 2.5 and the neighbour's at 3, the
      // limb moves up by 0.5.
      limb->object().Translate(hinge->WorldConnectedAnchor() - hinge->WorldAnchor());
    }
  }
}

}  // namespace

void HumanSelectableObject::Active() {
  if (const auto ragdoll = GetInParents<Ragdoll>()) ragdoll->CharacterActive();
}

void HumanSelectableObject::Flip() {
  // A last direction of 0 counts as facing negative, so the first flip from there gives 1.
  if (const auto ragdoll = GetInParents<Ragdoll>()) ragdoll->SetDirection(ragdoll->lastDirection <= 0 ? 1 : -1);
}

void HumanSelectableObject::SetSize(int newSize) {
  const Bodies attached = fighters::HingedTo(object().Root(), *rigid);
  // Has to be measured before the resize. If the lowest point was 0 and growth pushes it to -0.3,
  // everything attached is lifted by 0.3; after shrinking the lift is negative and lowers them.
  const float ground = LowestPoint(attached);
  SelectableObject::SetSize(newSize);
  CloseHinges(attached);
  const Vec2 lift{0, ground - LowestPoint(attached)};
  for (const auto& limb : attached) limb->object().Translate(lift);
}

bool HumanSelectableObject::GetAutoAttack() const { return currentPath && currentPath->GetControllerIsAutoAttack(); }

void HumanSelectableObject::SetAutoAttack(bool isAuto) {
  if (const auto ragdoll = GetInParents<Ragdoll>()) ragdoll->AutoAttackChange(isAuto);
}

void WholeWeaponeObject::OnStart() {
  rbs = GetAllInTree<RigidBody>();
  _renderers = GetAllInTree<SpriteRenderer>();
}

void WholeWeaponeObject::Active() {
  if (const auto action = Get<ISingleClickAction>()) action->OnClick({});
}

void WholeWeaponeObject::SetColor(Color color) {
  SelectableObject::SetColor(color);
  EraseGone(_renderers);
  for (const auto& picture : _renderers) picture->color = color;
}

void WholeWeaponeObject::SetGravity(float gravity) {
  SelectableObject::SetGravity(gravity);
  EraseGone(rbs);
  for (const auto& part : rbs) part->SetGravityScale(gravity / 100);
}

void WholeWeaponeObject::SetRatation(float targetRotation) {
  EraseGone(rbs);
  // Turns just the first body found.
  if (!rbs.empty()) rbs.front()->object().SetAngle(targetRotation);
}

Ref<Object> MeleeWeaponeObject::CreatOutlineObject(const Object& targetOutline) {
  const auto picture = targetOutline.Get<SpriteRenderer>();
  return picture ? FrameRound(*picture) : nullptr;
}

void RangedWeaponeObject::Flip() { object().SetLocalScale(object().LocalScale() * Vec2(1, -1)); }

Ref<IRangedPropertiesControl> RangedWeaponeObject::Firearm() const { return Get<IRangedPropertiesControl>(); }

void RangedWeaponeObject::SetShootDuration(float time) {
  if (Firearm()) Firearm()->SetShootDuration(time);
}

void RangedWeaponeObject::SetBulletSpeed(float speed) {
  if (Firearm()) Firearm()->SetBulletSpeed(speed);
}

void RangedWeaponeObject::SetBulletSize(float size) {
  if (Firearm()) Firearm()->SetBulletSize(size);
}

// Without a ranged control the getters answer 1, and the setters above do nothing.
float RangedWeaponeObject::GetBulletFireRate() const { return Firearm() ? Firearm()->GetBulletFireRate() : 1; }
float RangedWeaponeObject::GetBulletSpeed() const { return Firearm() ? Firearm()->GetBulletSpeed() : 1; }
float RangedWeaponeObject::GetBulletSize() const { return Firearm() ? Firearm()->GetBulletSize() : 1; }

void ExposiveWeaponeObject::Active() {
  if (const auto explosive = Get<weapons::Explosives>()) explosive->ExplosivesActive();
}

}  // namespace Plovik
