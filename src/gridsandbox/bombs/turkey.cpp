/*
 * Runs a turkey that may choose a target at any time but chases it only after landing. Two flags
 * link the actor to its charge: igroneWall keeps the ground from setting the charge off until the
 * chase starts, and isReady, set by the first hard surface, lets the chase begin.
 */
#include "gridsandbox/bombs/turkey.h"

#include "body/grid/body_path.h"
#include "core/layers.h"
#include "engine/physics/contact.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "gridsandbox/chase.h"

using namespace engine;

void Tukey::Setup(int damage, ItemController* owner) {
  Explosive::Setup(damage, owner);
  igroneWall = true;
}

void Tukey::Throw(RigidBody& bomblet) const {
  const float sideways = RandomFloat(-1, 1);
  // The upward share stays between 0.5 and 1, so no bomblet is thrown downward. A Foce of 100
  // would push 50 to 100 up and at most 100 sideways.
  bomblet.AddForce(Vec2{sideways, RandomFloat(0.5F, 1)} * Foce);
  bomblet.AddTorque(Foce);
}

void TuKeyController::Describe(Class<TuKeyController>& c) {
  c.Base<ItemController>()
      .Field("tukey", &TuKeyController::tukey)
      .Field("lockRange", &TuKeyController::lockRange)
      .Field("speed", &TuKeyController::speed)
      .Field("rb", &TuKeyController::rb)
      .Field("Vfx", &TuKeyController::Vfx);
}

void TuKeyController::Setup(const Localization& variant, float range, int levelIndex, Vec2 point) {
  ItemController::Setup(variant, range, levelIndex, point);
  tukey->Setup(GetRandomDamageInRange(), this);
}

void TuKeyController::UpdateControlelr() {
  // Without a target this passes even in the air, so that KeepTarget can pick one.
  if (currentTarget && !isReady) return;
  if (!grid::KeepTarget(*this, currentTarget, lockRange)) return;
  // From here on the charge also goes off against a hard surface.
  tukey->igroneWall = false;
  grid::Face(object(), GetMoveDiretion());
  rb->SetVelocity({speed * GetMoveDiretion() * FrameTime(), 0});
}

float TuKeyController::GetMoveDiretion() const { return grid::SideOf(*this, currentTarget); }

void TuKeyController::OnContactBegin(const Contact& contact) {
  if (contact.other.object().Layer() != layers::kHardSurface) return;
  isReady = true;
  if (Vfx) Vfx->SetActive(true);
}
