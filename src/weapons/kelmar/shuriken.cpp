/*
 * Spends its one blast on a limb, then lies about for a while without its trail before it is
 * removed.
 */
#include "weapons/kelmar/shuriken.h"

#include "body/limb.h"
#include "controls/sandbox_sounds.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

namespace Kelmar {

constexpr float kLingerSeconds = 2;

void Shuriken::Describe(engine::Class<Shuriken>& c) {
  c.Base<RayFan>().Field("arrowTrail", &Shuriken::arrowTrail).Field("hitSound", &Shuriken::hitSound);
}

void Shuriken::OnContactBegin(const engine::Contact& contact) {
  // The limb is tested first, so touching anything else never gets as far as BeginBlast.
  if (!contact.OtherObject().Get<body::Limb>() || !BeginBlast()) return;
  CastFan(engine::LayerMask());
  if (arrowTrail) arrowTrail->SetActive(false);
  if (hitSound) controls::PlayFXSound(hitSound);
  object().Destroy(kLingerSeconds);
}

}  // namespace Kelmar
