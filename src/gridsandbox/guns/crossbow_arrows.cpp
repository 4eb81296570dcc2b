/*
 * Decides what an arrow does to the limbs and walls it meets. The shared base deals the damage,
 * push and sound of a hit. The first kind collides and fixes itself to a limb by becoming its
 * child, while the second is a trigger that hits limbs as it passes and tracks which ones it is
 * inside, so that `Pin` can joint one of them to the wall. The third differs only in heating each
 * limb it has pierced.
 */
#include "gridsandbox/guns/crossbow_arrows.h"

#include "body/grid/body_path.h"
#include "core/layers.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/limb_forces.h"

using namespace engine;

namespace grid {

void Arrow::Describe(Class<Arrow>& c) {
  c.Base<Bullet>().Field("arrowTrail", &Arrow::arrowTrail).Field("hitSound", &Arrow::hitSound);
}

// The hit direction runs from the arrow's position to the nearest point of the limb's shape, but
// the push follows the way the arrow is facing.
void Arrow::Pierce(BodyPath& limb, const Collider& shape, float push) const {
  const Vec2 point = shape.ClosestPoint(Position());
  limb.currentState->HitArrow(point, point - Position(), damage, level);
  Push(limb, object().Right() * push);
  PlayEffectSound(hitSound);
}

void Arrow::HideTrail() const {
  if (arrowTrail) arrowTrail->SetActive(false);
}

}  // namespace grid

void CrossbowArrow::Describe(Class<CrossbowArrow>& c) {
  c.Base<Arrow>().Field("attackForce", &CrossbowArrow::attackForce);
}

void CrossbowArrow::OnContactBegin(const Contact& contact) {
  constexpr float kSecondsOnGround = 2;
  if (const auto limb = contact.other.Get<BodyPath>()) {
    Pierce(*limb, contact.other, attackForce);
    // The arrow gives up its collider and body before it joins the limb, so that it is carried
    // along instead of being simulated by itself.
    contact.own.Remove();
    Get<RigidBody>()->Remove();
    object().SetParent(&limb->object());
  } else if (contact.other.object().Layer() == layers::kHardSurface) {
    Get<RigidBody>()->SetGravityScale(1);
    object().Destroy(kSecondsOnGround);
  }
  HideTrail();
}

void CrossbowArrow2::Describe(Class<CrossbowArrow2>& c) {
  c.Base<Arrow>()
      .Field("hasAttach", &CrossbowArrow2::hasAttach)
      .Field("hasPin", &CrossbowArrow2::hasPin)
      .Field("force", &CrossbowArrow2::force);
}

void CrossbowArrow2::OnWake() { rb = Get<RigidBody>(); }

void CrossbowArrow2::OnTriggerBegin(Collider& other) {
  const int layer = other.object().Layer();
  // Once pinned, the arrow hits nothing more. The layers in `LayerField` are tested before the
  // wall, so they can neither stop it nor be hurt.
  if (hasPin || LayerField.Has(layer)) return;
  if (layer == layers::kHardSurface) Pin();
  const auto limb = other.Get<BodyPath>();
  if (!limb) return;
  // Recorded before the `hasAttach` test, so a dummy arrow can still nail a limb.
  if (std::ranges::count(currentBodyAttach, limb) == 0) currentBodyAttach.push_back(limb);
  if (hasAttach) return;
  Pierce(*limb, other, force);
  OnPierced(*limb);
}

void CrossbowArrow2::OnTriggerEnd(Collider& other) { std::erase(currentBodyAttach, other.Get<BodyPath>()); }

void CrossbowArrow2::OnDestroy() {
  // The joints sit on the limbs' objects and would otherwise outlive the arrow.
  for (const auto& nail : totalJoin) {
    if (nail) nail->Remove();
  }
}

void CrossbowArrow2::Pin() {
  HideTrail();
  hasPin = true;
  rb->SetVelocity({});
  rb->SetKinematic(true);
  // Limbs destroyed while inside must be dropped first, as the last entry is used without a check.
  EraseGone(currentBodyAttach);
  if (currentBodyAttach.empty()) return;
  // The limb entered last is nailed: if the arrow enters A, then B, and has left neither, B is
  // held and A stays free.
  totalJoin.push_back(currentBodyAttach.back()->object().Add<HingeJoint>());
  totalJoin.back()->SetConnectedBody(rb);
}

void CrossbowArrow3::Describe(Class<CrossbowArrow3>& c) { c.Base<CrossbowArrow2>(); }

void CrossbowArrow3::OnPierced(BodyPath& limb) { limb.AffectHot(); }
