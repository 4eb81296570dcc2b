/*
 * Lets an arrow hit a creature or stick in a limb. The creature hit is tried on every target; the
 * damage, joint, push and sound follow only where there is a limb.
 */
#include "weapons/bow_arrow.h"

#include "body/limb.h"
#include "controls/sandbox_sounds.h"
#include "creatures/plovik/animal_body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace weapons {

template <class SetBullet>
void BowArrow<SetBullet>::Describe(Class<BowArrow>& c) {
  c.template Base<SetBullet>().Field("parent", &BowArrow::parent).Field("hitClip", &BowArrow::hitClip);
}

template <class SetBullet>
void BowArrow<SetBullet>::HitTarget(Collider& target) {
  Plovik::HitCreature(target.object(), this->Position(), this->object().Right(), this->bulletForce);
  const auto limb = target.Get<body::Limb>();
  if (!limb) return;
  const Vec2 point = target.ClosestPoint(this->Position());
  // The direction handed over is the flight reversed, so it points back to where the arrow came
  // from.
  limb->currentState->HitArrow(point, -this->object().Right(), this->damage);
  Object& shaft = parent->object();
  // The joint sits on the object of `parent`, the arrow's own body, and holds it to the body
  // behind the struck collider.
  shaft.Add<FixedJoint>()->SetConnectedBody(target.Body());
  this->Push(target, point);
  controls::PlayFXSound(hitClip);
  this->Remove();
}

template class BowArrow<Plovik::Bullet>;
template class BowArrow<Kelmar::Bullet>;

}  // namespace weapons
