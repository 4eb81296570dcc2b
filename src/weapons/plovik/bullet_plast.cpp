/*
 * Filters trigger overlaps by tag, then by layer, and hands the rest to Blast.
 */
#include "weapons/plovik/bullet_plast.h"

#include "engine/physics/collider.h"

namespace Plovik {

void BulletPlast::OnTriggerBegin(engine::Collider& other) {
  if (other.object().tag != "Weapon" && IsOnHitLayer(other)) Blast();
}

}  // namespace Plovik
