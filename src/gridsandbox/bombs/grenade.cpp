/*
 * Throws a grenade at a point, or strikes with lightning. The controller's Setup passes damage,
 * owner and point to its BombLocation; Grenade flies its picture in before it blasts, while the
 * lightning blasts from OnStart.
 */
#include "gridsandbox/bombs/grenade.h"

#include "body/grid/body_path.h"
#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "gridsandbox/limb_forces.h"

using namespace engine;

namespace {

constexpr Vec2 kThrownFrom{0, -5};
constexpr float kTurnSeconds = 0.3F;

constexpr int kSlamDamage = 5000;
constexpr int kSlamCoin = 1;

}  // namespace

void GrenadeController::Describe(Class<GrenadeController>& c) {
  c.Base<ItemController>().Field("location", &GrenadeController::location);
}

void GrenadeController::Setup(const Localization& variant, int levelIndex, Vec2 point) {
  ItemController::Setup(variant, levelIndex, point);
  location->Setup(GetRandomDamageInRange(), this, point);
}

void Grenade::Describe(Class<Grenade>& c) {
  c.Base<BombLocation>().Field("Visual", &Grenade::Visual).Field("TimeMove", &Grenade::TimeMove);
}

void Grenade::MoveToLocation() {
  // Just the picture starts 5 units below. The object is not moved here, so the blast comes from
  // where it already stands.
  Visual->SetLocalPosition(kThrownFrom);
  TweenRotateBy(*Visual, 360, kTurnSeconds).Linear().Loops(kEndless, Loop::kIncremental);
  TweenLocalMove(*Visual, {}, TimeMove).Linear().OnComplete(this, [this] {
    if (!IsDoomed()) DoExplosive();
  });
}

void VFX_LightningSlam::DoExplosive() {
  if (!BeginBlast()) return;
  for (const Hit& hit : CastFan()) {
    // The damage is fixed and ignores the owner's; a limb that appears in several hits is hurt and
    // pushed for each.
    hit.part->currentState->AttackToBody(hit.point, hit.normal, kSlamDamage, kSlamCoin);
    grid::Push(*hit.part, hit.part->object().Up() * exposionForce);
  }
  PostEnd();
}
