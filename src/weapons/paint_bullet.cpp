/*
 * Replaces the set's own hit with a push and a spot of paint for limbs, then a burst for any
 * target.
 */
#include "weapons/paint_bullet.h"

#include "body/limb.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"

namespace weapons {

constexpr int kSpotPixels = 5;

template <class SetBullet>
void PaintBullet<SetBullet>::Describe(engine::Class<PaintBullet>& c) {
  c.template Base<SetBullet>().Field("paintColor", &PaintBullet::paintColor);
}

template <class SetBullet>
void PaintBullet<SetBullet>::HitTarget(engine::Collider& target) {
  if (const auto limb = target.Get<body::Limb>()) {
    this->Push(target, this->Position());
    // The spot goes on the limb's nearest point, as the bullet's centre may lie off its surface.
    limb->TakePaint(target.ClosestPoint(this->Position()), kSpotPixels, paintColor);
  }
  this->ShowHit(target);
  this->object().Destroy();
}

template class PaintBullet<Plovik::Bullet>;
template class PaintBullet<Kelmar::Bullet>;

}  // namespace weapons
