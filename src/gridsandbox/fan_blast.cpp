/*
 * Carries out a blast in two stages. BeginBlast and CastFan act at once: they claim the single
 * detonation and collect the ray hits. Damage, pushes and the blast's own end are then queued, so
 * every ray is cast before any of these hits changes a limb. A derived kind with its own
 * DoExplosive needs the same order, with PostEnd last.
 */
#include "gridsandbox/fan_blast.h"

#include "body/grid/body_path.h"
#include "body/grid/body_path_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/item_controller.h"
#include "shell/sound_player.h"

using namespace engine;

namespace grid {

void FanBlast::Describe(Class<FanBlast>& c) {
  c.Field("controller", &FanBlast::controller)
      .Field("explosionEffect", &FanBlast::explosionEffect)
      .Field("exploisionClip", &FanBlast::exploisionClip)
      .Field("explosionRange", &FanBlast::explosionRange)
      .Field("exposionForce", &FanBlast::exposionForce)
      .Field("maxRayCount", &FanBlast::maxRayCount, Within{0, 720})
      .Field("maxRange", &FanBlast::maxRange)
      .Field("hitLayer", &FanBlast::hitLayer)
      .Operation("DoExplosive", &FanBlast::DoExplosive);
}

void FanBlast::Detonate(int damage, int coin) {
  if (!BeginBlast()) return;
  for (const Hit& hit : CastFan()) PostHit(hit, damage, coin);
  PostEnd();
}

bool FanBlast::BeginBlast() {
  for (const auto& collider : object().GetAll<Collider>()) collider->Remove();
  // Sets the flag and returns its old value inverted: true on the first call, false after that.
  // Two contacts in one physics step thus give one blast.
  return !std::exchange(hasGoneOff_, true);
}

std::vector<FanBlast::Hit> FanBlast::CastFan() const {
  std::vector<Hit> hits;
  for (int ray = 0; ray < maxRayCount; ++ray) {
    // Spreads the rays evenly: 30 of them stand 12 degrees apart, from 0 to 348. With a count of 0
    // the loop never runs, so nothing is divided by zero.
    const Vec2 direction = Vec2::FromAngle(360.0F * static_cast<float>(ray) / static_cast<float>(maxRayCount));
    const auto met = Raycast(Position(), direction, maxRange, QueryFilter::Solid(hitLayer).Ignoring(object()));
    // A ray ends at the first solid thing in hitLayer, so whatever is not a body part shields the
    // limbs behind it. A limb met by several rays is listed, and later hurt, once for each.
    if (const auto part = met ? met->collider->Get<BodyPath>() : nullptr) {
      hits.push_back({part, met->point, met->normal, direction});
    }
  }
  return hits;
}

void FanBlast::PostHit(const Hit& hit, int damage, int coin) const {
  // Copies the force instead of capturing `this`, since the blast may be gone when the queue runs.
  Post(hit.part, [hit, damage, coin, force = exposionForce] {
    hit.part->currentState->AttackToBody(hit.point, hit.normal, damage, coin);
    if (const auto body = hit.part->Get<RigidBody>()) body->AddForce(hit.direction * force);
  });
}

void FanBlast::PostEnd() {
  Post(this, [this] {
    // Something else may have doomed the object since it was queued; the effect and sound are then
    // left out.
    if (!IsDoomed()) DestroyOject();
  });
}

void FanBlast::DestroyOject() {
  SpawnEffect(explosionEffect);
  PlayBlastSound();
  object().Destroy();
}

void FanBlast::SpawnEffect(const Template& effect, float seconds) const {
  if (const Ref<Object> shown = Instantiate(effect, Position())) shown->Destroy(seconds);
}

void FanBlast::PlayBlastSound() const {
  if (SoundPlayer::Exists()) SoundPlayer::Instance()->PlayFXSound(exploisionClip);
}

}  // namespace grid
