/*
 * Holds three electric blasts. The ball combines a fan of hits with a shock to the limbs in a
 * circle, and may scatter more balls as it ends. The beam bomb freezes itself and runs one routine
 * per beam, which hurts limbs at once and then shows its picture for a moment. The third draws at
 * random, limb by limb, whether to destroy or to pull.
 */
#include "gridsandbox/bombs/lightning_bombs.h"

#include "body/grid/body_path.h"
#include "core/layers.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/electric_shock.h"
#include "gridsandbox/limb_forces.h"
#include "gridsandbox/limb_search.h"

using namespace engine;

namespace {

constexpr int kShockDamage = 1;
constexpr float kBallEffectSeconds = 2;

constexpr float kBeamForce = 5000;
constexpr float kBeamPictureLength = 4;
constexpr float kBeamSeconds = 0.5F;
constexpr float kBeamBombSeconds = 1;

/// A limb is spared in 50 draws of 99.
constexpr int kTearDraws = 99;
constexpr int kSparedDraws = 50;

}  // namespace

void LightingBall::Describe(Class<LightingBall>& c) {
  c.Base<ClusterGrenade>()
      .Field("electricBodyPrefap", &LightingBall::electricBodyPrefap)
      .Field("lightingSound", &LightingBall::lightingSound)
      .Field("SpawnChill", &LightingBall::SpawnChill);
}

void LightingBall::DoExplosive() {
  for (const Hit& hit : CastFan()) PostHit(hit, kFanDamage, kFanCoin);
  // This pass is separate from the fan, so a limb met by both is hit and shocked. The sound is
  // played once per limb, and not at all when the circle is empty.
  for (const auto& limb : grid::LimbsInCircle(Position(), maxRange)) {
    grid::Electrify(*limb, electricBodyPrefap, kShockDamage);
    grid::PlayEffectSound(lightingSound);
  }
  PostEnd();
}

void LightingBall::DestroyOject() {
  SpawnEffect(explosionEffect, kBallEffectSeconds);
  PlayBlastSound();
  // Balls made from a template with SpawnChill off do not split again, which is what ends the
  // chain.
  if (SpawnChill) Scatter();
  object().Destroy();
}

void LightingBomb::Describe(Class<LightingBomb>& c) {
  c.Base<Explosive>()
      .Field("ExploionRays", &LightingBomb::ExploionRays, AtLeast{0})
      .Field("growPoints", &LightingBomb::growPoints, AtLeast{0, "ExploionRays"})
      .Field("rayEffects", &LightingBomb::rayEffects, AtLeast{0, "ExploionRays"});
}

void LightingBomb::DoExplosive() {
  if (std::exchange(isActive, true)) return;
  // The beams are its children: were it to roll on, they would sweep over limbs that they never hurt.
  if (const auto body = Get<RigidBody>()) body->SetFreezeAll(true);
  for (size_t index = 0; index < ExploionRays.size(); ++index) Run(Beam(index));
  PlayBlastSound();
  // The beams last 0.5 seconds and the bomb 1, so each routine can hide its glow and picture
  // before their parent goes.
  object().Destroy(kBeamBombSeconds);
}

Routine LightingBomb::Beam(size_t index) {
  const Ref<Object> origin = ExploionRays[index];
  // The three lists are read at the same index, so growPoints and rayEffects need at least as many
  // entries as ExploionRays.
  const Ref<Object> glow = growPoints.at(index);
  const Ref<Object> picture = rayEffects.at(index);
  bool hasMetRoom = false;
  for (const RayHit& hit : RaycastAll(origin->Position(), origin->Right())) {
    if (const auto limb = hit.collider->Get<BodyPath>()) {
      limb->currentState->AttackToBody(hit.point, hit.normal, OwnerDamage(), OwnerLevel());
      grid::PushAt(*limb, hit.normal * -kBeamForce, hit.point);
    } else if (hit.collider->object().Layer() == layers::kHardSurface && !std::exchange(hasMetRoom, true)) {
      glow->SetPosition(hit.point);
      glow->SetActive(true);
      picture->SetLocalScale({hit.distance / kBeamPictureLength, 1});
    }
  }
  picture->SetActive(true);
  co_await Seconds(kBeamSeconds);
  glow->SetActive(false);
  picture->SetActive(false);
}

void LightingBomb3::DoExplosive() {
  if (!BeginBlast()) return;
  for (const auto& collider : OverlapCircleAll(Position(), explosionRange, LayerMask::Of({layers::kGridLimb}))) {
    // Draws 50 to 98 destroy the limb, 49 chances in 99; draws 0 to 49 leave it to be hurt and
    // pulled in.
    if (RandomInt(0, kTearDraws) >= kSparedDraws) {
      collider->object().Destroy();
    } else if (const auto limb = collider->Get<BodyPath>()) {
      limb->currentState->AttackToBody(OwnerDamage(), OwnerLevel());
      grid::PullToward(*limb, Position(), exposionForce);
    }
  }
  PostEnd();
}
