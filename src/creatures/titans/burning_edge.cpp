/*
 * Turns both solid contacts and trigger overlaps into one burn: a push, heat, then the subclass's
 * Wound. Objects without both a rigid body and a limb are ignored.
 */
#include "creatures/titans/burning_edge.h"

#include "body/limb_base.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace titans {

void BurningEdge::Describe(Class<BurningEdge>& c) { c.Field("Force", &BurningEdge::Force); }

void BurningEdge::OnContactBegin(const Contact& contact) { Scorch(contact.OtherObject(), -contact.normal); }

// With a Force of 10, a limb 2 units away is pushed by 20.
void BurningEdge::OnTriggerBegin(Collider& other) { Scorch(other.object(), other.Position() - Position()); }

void BurningEdge::Scorch(const Object& touched, Vec2 away) {
  const auto rigid = touched.Get<RigidBody>();
  const auto limb = touched.Get<body::LimbBase>();
  if (!rigid || !limb) return;
  rigid->AddForce(away * Force);
  limb->AffectHot();
  Wound(*limb);
}

}  // namespace titans
