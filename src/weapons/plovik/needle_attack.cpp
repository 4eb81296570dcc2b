/*
 * Ties a rope between the needle and the limb it has just hit.
 */
#include "weapons/plovik/needle_attack.h"

#include "body/limb.h"
#include "controls/plovik/ropes.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {

void NeedleAttack::Describe(Class<NeedleAttack>& c) {
  c.Base<MeleeAttack>()
      .Field("springPrefap", &NeedleAttack::springPrefap)
      .Field("posConnect", &NeedleAttack::posConnect);
}

void NeedleAttack::AfterHit(body::Limb& limb, const Contact& contact) {
  if (limb.IsDoomed()) return;
  const Vec2 start = contact.other.ClosestPoint(limb.Position());
  // The rope is created at the limb, then SetupRope is given both ends: the struck body at start,
  // and the needle's own body at posConnect.
  const Ref<Object> newRope = Instantiate(springPrefap, limb.Position());
  newRope->Get<Rope>()->SetupRope(contact.OtherBody(), start, rigid, posConnect->Position(), nullptr);
}

}  // namespace Plovik
