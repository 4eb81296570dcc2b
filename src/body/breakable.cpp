/*
 * Breaks a prop when an impact, hit, shot or blast exceeds its threshold. Two ways lead to pieces:
 * a cut along a line, and a shatter whose number of cuts the derived class draws. Both refuse an
 * object already doomed, lift its freeze and pass the pieces to Adopt, which frees each one and
 * lets the derived class equip it.
 */
#include "body/breakable.h"

#include "body/limb_base.h"
#include "body/pieces.h"
#include "controls/sandbox_sounds.h"
#include "engine/physics/contact.h"
#include "engine/physics/slicer.h"
#include "engine/scene/describe.h"

using engine::Object;
using engine::Ref;
using engine::RigidBody;
using engine::Vec2;

namespace body {

void Breakable::Describe(engine::Class<Breakable>& c) {
  c.Field("breakImplus", &Breakable::breakImplus)
      .Field("breakSound", &Breakable::breakSound)
      .Field("OnExpolision", &Breakable::OnExpolision)
      .Operation("AttackToBody", &Breakable::AttackToBody)
      .Operation("ShootToBody", &Breakable::ShootToBody)
      .Operation("ExploisionToBody", &Breakable::ExploisionToBody);
}

void Breakable::OnContactEntered(const engine::Contact& contact) {
  // The comparison is strict: at the default of 400, an impulse of exactly 400 leaves it whole.
  if (IsDoomed() || LimbBase::ComputeTotalImpulse(contact).Length() <= breakImplus) return;
  if (breakSound) controls::PlayFXSound(breakSound);
  SliceObject(contact.point, contact.normal);
}

void Breakable::AttackToBody(Vec2 position, Vec2 direction, int damage) {
  if (static_cast<float>(damage) > breakImplus) SliceObject(position, direction);
}

void Breakable::ShootToBody(Vec2 position, Vec2 force, Vec2 direction) {
  if (force.Length() > breakImplus) SliceObject(position, direction);
}

void Breakable::ExploisionToBody(Vec2 position, Vec2 force) {
  const auto rigid = Get<RigidBody>();
  // The push happens even when the force is too weak to break anything.
  if (rigid) PushByBlast(*rigid, position, force);
  if (force.Length() <= breakImplus) return;
  // That force goes with the body, before any step. Its pieces take over only its velocity.
  if (rigid) rigid->AddImpulse(force * engine::kStepSeconds);
  // The pieces fly apart with the threshold as their force, not with that of the blast.
  SliceObject(breakImplus);
}

void Breakable::ExploisionToBodyAtPosition(Vec2 position, Vec2 force) {
  if (const auto rigid = Get<RigidBody>()) rigid->AddForceAt(force, position);
  SliceObject(breakImplus);
}

void Breakable::SliceObject(float force) {
  if (IsDoomed()) return;
  ReleaseConstraints();
  Shatter(object(), force);
}

void Breakable::Shatter(Object& sprite, float force) { Adopt(engine::ExplodeSprite(sprite, DrawCutCount(), force)); }

void Breakable::SliceObject(Vec2 position, Vec2 direction) {
  if (IsDoomed()) return;
  ReleaseConstraints();
  // Gathered before the cut, while the tree is still whole.
  const auto parts = GetAllInTree<engine::Collider>();
  const auto pieces = CutAlong(object(), position, direction);
  // No pieces means that nothing was cut, so its parts stay attached and no event is raised.
  if (pieces.empty()) return;
  // Solid parts that hung on it come off whole.
  for (const auto& part : parts) {
    // Colliders on the object itself belong to what was cut, so only those on other objects are
    // let loose.
    if (&part->object() != &object()) LetLoose(part->object());
  }
  Adopt(pieces);
  OnExpolision.Invoke();
}

void Breakable::LetLoose(Object& piece) { piece.SetParent(nullptr); }

void Breakable::Adopt(const std::vector<Ref<Object>>& pieces) {
  for (const auto& piece : pieces) {
    // Freed before it gets its behaviour, so AddComponentToChild sees a piece that LetLoose has
    // already handled.
    LetLoose(*piece);
    AddComponentToChild(*piece);
  }
}

void Breakable::ReleaseConstraints() {
  if (const auto rigid = Get<RigidBody>()) rigid->SetFreezeAll(false);
}

}  // namespace body
