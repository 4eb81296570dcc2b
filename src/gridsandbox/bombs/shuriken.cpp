/*
 * Handles a star's contacts. Each one sounds, but only a limb makes the star give up its physics,
 * become a child of the limb and deal its damage and push.
 */
#include "gridsandbox/bombs/shuriken.h"

#include "body/grid/body_path.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/limb_forces.h"

using namespace engine;

void Shuriken::Describe(Class<Shuriken>& c) {
  c.Base<Bullet>()
      .Field("arrowTrail", &Shuriken::arrowTrail)
      .Field("hitSound", &Shuriken::hitSound)
      .Field("attackForce", &Shuriken::attackForce);
}

void Shuriken::OnContactBegin(const Contact& contact) {
  constexpr float kStuckSeconds = 2;
  grid::PlayEffectSound(hitSound);
  const auto limb = contact.other.Get<BodyPath>();
  if (!limb) return;
  // Measured from where the star is at contact; the same point also gives the direction of the
  // hit.
  const Vec2 point = contact.other.ClosestPoint(Position());
  contact.own.Remove();
  // With neither collider nor body of its own, the star simply follows its new parent.
  if (const auto body = Get<RigidBody>()) body->Remove();
  object().SetParent(&limb->object());
  limb->currentState->HitArrow(point, point - Position(), damage, level);
  grid::Push(*limb, object().Right() * attackForce);
  if (arrowTrail) arrowTrail->SetActive(false);
  object().Destroy(kStuckSeconds);
}
