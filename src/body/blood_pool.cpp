/*
 * Supplies blood splashes in two ways: one pool lends out idle splashes and takes them back after
 * a second, the other makes a new one for each hit and destroys it after two. Both make them
 * through the base class, whose list covers parentless splashes too, so they go when the pool
 * goes.
 */
#include "body/blood_pool.h"

#include "engine/scene/describe.h"

using engine::Object;
using engine::Ref;
using engine::Vec2;

namespace {
constexpr float kReusedSplashSeconds = 1;
constexpr float kFreshSplashSeconds = 2;

void Show(Object& splash, Vec2 position, float rotation) {
  splash.SetPositionAndAngle(position, rotation);
  splash.SetActive(true);
}
}  // namespace

namespace body {

void BloodPool::Describe(engine::Class<BloodPool>& c) { c.Field("bloodPrefab", &BloodPool::bloodPrefab); }

void BloodPool::OnDestroy() {
  for (const auto& splash : gameObjects) {
    if (splash) splash->Destroy();
  }
}

Ref<Object> BloodPool::MakeSplash(Object* parent) {
  // Forgets splashes destroyed since the last call, or the list would grow with each hit.
  engine::EraseGone(gameObjects);
  return gameObjects.emplace_back(engine::InstantiateInactive(bloodPrefab, parent));
}

void ReusingBloodPool::Describe(engine::Class<ReusingBloodPool>& c) {
  c.Base<BloodPool>().Field("initialPoolSize", &ReusingBloodPool::initialPoolSize, engine::Within{0, 200});
}

void ReusingBloodPool::InitializePool() {
  if (!bloodPrefab) return;
  for (int i = 0; i < initialPoolSize; ++i) bloodPool.push_back(MakeSplash(&object()));
}

void ReusingBloodPool::SpawnBloodEffect(Vec2 position, float rotation) {
  if (!bloodPrefab) return;
  engine::EraseGone(bloodPool);
  // A dry pool grows for good: with 10 idle splashes, 12 hits within a second make 2 extras, and
  // all 12 come back.
  if (bloodPool.empty()) bloodPool.push_back(MakeSplash(adoptsExtras_ ? &object() : nullptr));
  const Ref<Object> splash = bloodPool.front();
  bloodPool.pop_front();
  Show(*splash, position, rotation);
  After(kReusedSplashSeconds, [this, splash] { DeactivateBloodEffect(splash); });
}

void ReusingBloodPool::DeactivateBloodEffect(const Ref<Object>& blood) {
  // The splash may have been destroyed while the timer ran.
  if (!blood) return;
  blood->SetActive(false);
  bloodPool.push_back(blood);
}

}  // namespace body

void Plovik::BloodEffectPooling::SpawnBloodEffect(Vec2 position, float rotation) {
  if (!bloodPrefab) return;
  const Ref<Object> splash = MakeSplash(nullptr);
  Show(*splash, position, rotation);
  splash->Destroy(kFreshSplashSeconds);
}
