/*
 * Turns a weapon's first contacts into hits. While active is set, m_OnContactEnter drops ground
 * and other weapons, lets an empty-handed fighter take the weapon, and tests the impact and the
 * blade before Strike and HitCreature do the harm. Apart from that, OnFrame sounds fast swings,
 * and the start and destroy hooks keep the item bar's count.
 */
#include "weapons/plovik/melee_attack.h"

#include "body/limb.h"
#include "controls/plovik/item_bar_controller.h"
#include "controls/sandbox_sounds.h"
#include "creatures/plovik/animal_body.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"
#include "fighters/held_weapon.h"
#include "fighters/ragdoll.h"

using engine::Contact;

namespace Plovik {
namespace {
constexpr float kBladeTolerance = 0.1F;

engine::Ref<fighters::RagdollWeapone> FreeGripOn(const engine::Object* object) {
  const auto grip = object ? object->Get<fighters::RagdollWeapone>() : nullptr;
  return grip && !grip->hasPicked ? grip : nullptr;
}
}  // namespace

void MeleeAttack::Describe(engine::Class<MeleeAttack>& c) {
  c.Base<weapons::MeleeAttack>()
      .Field("attackCollider", &MeleeAttack::attackCollider)
      .Field("rigid", &MeleeAttack::rigid)
      .Field("active", &MeleeAttack::active)
      .Field("activeVelocity", &MeleeAttack::activeVelocity)
      .Field("slashSoundDelay", &MeleeAttack::slashSoundDelay);
}

void MeleeAttack::OnEnable() {
  if (!rigid) rigid = Get<engine::RigidBody>();
}

void MeleeAttack::OnStart() {
  // Fists and broken pieces have no id, and are no items.
  counted_ = !id.empty();
  if (counted_) ItemBarController::AddItem(id, 1);
}

void MeleeAttack::OnDestroy() {
  if (counted_) ItemBarController::AddItem(id, -1);
}

void MeleeAttack::OnFrame() {
  if (!activeSoundClip || !rigid) return;
  delta += engine::FrameTime();
  // The time keeps adding up while the weapon is slow, so a swing that follows a long enough rest
  // sounds in its first fast frame.
  if (rigid->Velocity().Length() <= activeVelocity || delta <= slashSoundDelay) return;
  delta = 0;
  controls::PlayFXSound(activeSoundClip);
}

void MeleeAttack::OnContactBegin(const Contact& contact) {
  if (active) m_OnContactEnter(contact);
}

void MeleeAttack::m_OnContactEnter(const Contact& contact) {
  const std::string& tag = contact.other.object().tag;
  // CheckAutoAttack has an effect of its own, so it comes after the tag tests; when it hands the
  // weapon over, the contact ends without harm.
  if (tag == "Ground" || tag == "Weapon" || CheckAutoAttack(contact)) return;
  if (!IsHardEnough(contact) || !IsOnBlade(contact.point)) return;
  Strike(contact);
  HitCreature(contact.OtherObject(), contact.point, contact.normal, body::Limb::ComputeTotalImpulse(contact).Length());
}

bool MeleeAttack::CheckAutoAttack(const Contact& contact) {
  fighters::Ragdoll* fighter = fighters::RagdollWeapone::EmptyHandedFighterIn(contact);
  if (fighter == nullptr) return false;
  // The grip may sit on the weapon or on its parent. With no free grip, or when ArmFighter
  // refuses, the contact goes on as an ordinary hit.
  auto grip = FreeGripOn(&object());
  if (!grip) grip = FreeGripOn(object().Parent());
  return grip && grip->ArmFighter(*fighter);
}

bool MeleeAttack::IsOnBlade(engine::Vec2 point) const {
  // A contact 0.05 from the blade's closest point counts, and one 0.2 away does not.
  return !attackCollider || engine::Distance(attackCollider->ClosestPoint(point), point) < kBladeTolerance;
}

void MeleeAttack::ArmPiece(engine::Object& piece) const { ArmPieceIfOneOf<MeleeAttack, Sword, Axe, StableWood>(piece); }

}  // namespace Plovik
