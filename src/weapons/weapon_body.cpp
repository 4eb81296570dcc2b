/*
 * When a weapon breaks, AddComponentToChild is called for a piece and decides what it becomes.
 * Pieces that are too small are discarded first; the others get a breakable like the whole's, and
 * then an attack that is the weapon's own, a sword or a stick, depending on the body.
 */
#include "weapons/weapon_body.h"

#include "body/pieces.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using engine::Object;

namespace weapons {
namespace {

/// Gives the piece a breakable of the original's class and threshold.
template <class SetBody>
SetBody& MakeBreakableLike(const SetBody& original, Object& piece) {
  // For a polymorphic object typeid gives the dynamic type, so a piece of a
  // Plovik::MeleeAttackBody gets that class and not its template base. The cast relies on this.
  auto& copy = static_cast<SetBody&>(piece.Add(typeid(original)));
  copy.breakImplus = original.breakImplus;
  return copy;
}

}  // namespace

template <class SetBody>
void MeleeAttackBody<SetBody>::Describe(engine::Class<MeleeAttackBody>& c) {
  c.template Base<SetBody>().Field("destroyThreshold", &MeleeAttackBody::destroyThreshold);
}

template <class SetBody>
void MeleeAttackBody<SetBody>::AddComponentToChild(Object& piece) {
  if (body::DiscardIfSmaller(piece, destroyThreshold)) return;
  const auto rigid = piece.Get<engine::RigidBody>();
  rigid->SetDrag(1);
  rigid->SetAngularDrag(1);
  rigid->SetGravityScale(1);
  MeleeAttackBody& copy = MakeBreakableLike(*this, piece);
  copy.breakSound = this->breakSound;
  // Handed on so that a piece which breaks again discards its crumbs by the same measure.
  copy.destroyThreshold = destroyThreshold;
  if (const auto weapon = this->template Get<MeleeAttack>()) weapon->ArmPiece(piece);
}

template <class SetBody, class Sword>
void IceSwordBody<SetBody, Sword>::AddComponentToChild(Object& piece) {
  if (body::DiscardIfSmaller(piece, body::kCrumbSize)) return;
  MakeBreakableLike(*this, piece);
  const auto shard = piece.Add<Sword>();
  // The shard is a Sword whatever attack the whole had; without one it keeps the values a new
  // Sword has.
  if (const auto weapon = this->template Get<MeleeAttack>()) weapon->CopyStrengthTo(*shard);
}

template <class SetBody, class Stick>
void WoodBody<SetBody, Stick>::AddComponentToChild(Object& piece) {
  if (body::DiscardIfSmaller(piece, body::kCrumbSize)) return;
  MakeBreakableLike(*this, piece);
  piece.Add<Stick>();
}

// The templates are defined in this file, so a new pairing of set and weapon needs its own line
// here.
template class MeleeAttackBody<Plovik::ObjectBodyBase>;
template class IceSwordBody<Plovik::ObjectBodyBase, Plovik::Sword>;
template class WoodBody<Plovik::ObjectBodyBase, Plovik::StableWood>;
template class MeleeAttackBody<::ObjectBodyBase>;
template class IceSwordBody<::ObjectBodyBase, Kelmar::Sword>;
template class WoodBody<::ObjectBodyBase, Kelmar::StableWood>;

}  // namespace weapons
