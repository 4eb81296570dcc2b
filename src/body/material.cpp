/*
 * Wears bricks down by impacts and shots, which meet in WearDown. When the hit points run out, the
 * brick is cut along the direction of the last hit, and the pieces go to AddComponentToChild,
 * where the two sets differ: one lets them expire, the other makes them new bricks.
 */
#include "body/material.h"

#include "body/limb_base.h"
#include "body/pieces.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

using engine::Object;
using engine::RigidBody;
using engine::Vec2;

namespace body {

void MaterialBase::Describe(engine::Class<MaterialBase>& c) {
  c.Field("maxHeathPoint", &MaterialBase::maxHeathPoint)
      .Field("healPoint", &MaterialBase::healPoint)
      .Field("implusDamage", &MaterialBase::implusDamage)
      .Operation("Shoot", &MaterialBase::Shoot);
}

void MaterialBase::SliceObject(Vec2 position, Vec2 direction) {
  for (const auto& piece : CutAlong(object(), position, direction)) AddComponentToChild(*piece);
}

void Brick::Describe(engine::Class<Brick>& c) { c.Base<MaterialBase>().Field("hitEffect", &Brick::hitEffect); }

void Brick::Shoot(Vec2 force, Vec2 point, Vec2 direction) { WearDown(force.Length(), point, direction); }

void Brick::OnContactEntered(const engine::Contact& contact) {
  // Truncation comes before the threshold: with implusDamage at 10, an impact of 10.9 counts as 10
  // and does nothing, while a shot of 10.9 takes 10 points.
  WearDown(std::trunc(LimbBase::ComputeTotalImpulse(contact).Length()), contact.point, contact.normal);
}

void Brick::WearDown(float strength, Vec2 point, Vec2 direction) {
  if (IsDoomed() || strength <= static_cast<float>(implusDamage)) return;
  healPoint -= static_cast<int>(strength);
  engine::Instantiate(hitEffect, point, direction.Angle());
  if (healPoint <= 0) SliceObject(point, direction);
}

}  // namespace body

void Plovik::Brick::AddComponentToChild(Object& piece) {
  constexpr float kPieceSeconds = 5;
  piece.Destroy(kPieceSeconds);
}

void Kelmar::Brick::AddComponentToChild(Object& piece) {
  if (body::DiscardIfSmaller(piece, body::kCrumbSize)) {
    engine::Instantiate(hitEffect, piece.Position(), engine::kUp.Angle());
    return;
  }
  // Inside this class the name Brick means the Kelmar one, so the piece can crack again.
  const auto brick = piece.Add<Brick>();
  brick->hitEffect = hitEffect;
  brick->healPoint = maxHeathPoint;
  if (const auto rigid = Get<RigidBody>()) piece.Get<RigidBody>()->SetMass(rigid->Mass());
}
