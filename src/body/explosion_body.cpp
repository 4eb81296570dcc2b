/*
 * Checks each lasting contact and shatters a breakable once the total impulse exceeds the
 * threshold.
 */
#include "body/explosion_body.h"

#include "body/breakable.h"
#include "body/limb_base.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

namespace body {

void ExplosionBody::Describe(engine::Class<ExplosionBody>& c) { c.Field("exThreshold", &ExplosionBody::exThreshold); }

void ExplosionBody::OnContactStay(const engine::Contact& contact) {
  if (LimbBase::ComputeTotalImpulse(contact).Length() <= exThreshold) return;
  if (const auto pressed = contact.OtherObject().Get<Breakable>()) {
    // This entry tests no threshold of the target's, so exThreshold alone decides. The contact
    // normal serves as the force.
    pressed->ExploisionToBodyAtPosition(contact.point, contact.normal);
  }
}

}  // namespace body
