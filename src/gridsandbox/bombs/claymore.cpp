/*
 * Swings a sensor to and fro and fires a fan of rays once enough limbs are inside it. The sensor
 * keeps the list of limbs and calls `DoExploision` on its controller, which deals the damage and
 * destroys itself. The sensor is off while the room is edited and comes on when placement
 * completes or the game starts.
 */
#include "gridsandbox/bombs/claymore.h"

#include "body/grid/body_path.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/limb_forces.h"

using namespace engine;

namespace {

constexpr float kFirstRayAngle = -45;
constexpr int kRaySpacing = 5;
constexpr float kEffectSeconds = 3;

}  // namespace

void CraymoreController::Describe(Class<CraymoreController>& c) {
  using Self = CraymoreController;
  c.Base<ItemController>()
      .Field("sensorObject", &Self::sensorObject)
      .Field("startAngle", &Self::startAngle)
      .Field("endAngle", &Self::endAngle)
      .Field("exploisionEffect", &Self::exploisionEffect)
      .Field("coneAngle", &Self::coneAngle, Within{0, 360})
      .Field("rayDistance", &Self::rayDistance)
      .Field("layerMask", &Self::layerMask)
      .Field("exploisionClip", &Self::exploisionClip)
      .Field("exposionForce", &Self::exposionForce)
      .Operation("DoExploision", &Self::DoExploision);
}

void CraymoreController::Initialization() {
  ItemController::Initialization();
  if (GameManager::IsEditing()) sensorObject->SetActive(false);
}

void CraymoreController::PlacementCompleted() {
  ItemController::PlacementCompleted();
  sensorObject->SetActive(true);
}

void CraymoreController::HandleOnGameStarted() {
  ItemController::HandleOnGameStarted();
  sensorObject->SetActive(true);
}

void CraymoreController::UpdateControlelr() {
  t += FrameTime();
  // Folds time into a wave from 0 to 1 and back: 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 and 2
  // gives 0. One sweep takes a second, however far apart the angles are.
  const float thereAndBack = std::abs(std::remainder(t, 2.0F));
  sensorObject->SetLocalAngle(Lerp(startAngle, endAngle, thereAndBack));
}

void CraymoreController::DoExploision() {
  // Both ends are included: a `coneAngle` of 90 fires 19 rays, from -45 to 45 degrees around the
  // sensor's present direction.
  for (int turn = 0; static_cast<float>(turn) <= coneAngle; turn += kRaySpacing) {
    FireRay(sensorObject->Right().Rotated(kFirstRayAngle + static_cast<float>(turn)));
  }
  if (const auto effect = Instantiate(exploisionEffect, sensorObject->Position(), sensorObject->Angle())) {
    effect->Destroy(kEffectSeconds);
  }
  grid::PlayEffectSound(exploisionClip);
  object().Destroy();
}

void CraymoreController::FireRay(Vec2 direction) {
  // Rays pass through what they hit. A limb crossed by several rays is struck by each, with its
  // own random damage and another push.
  for (const RayHit& hit : RaycastAll(sensorObject->Position(), direction, rayDistance, layerMask)) {
    const auto limb = hit.collider->Get<BodyPath>();
    if (!limb) continue;
    limb->currentState->AttackToBody(hit.point, hit.normal, GetRandomDamageInRange(), level);
    grid::Push(*limb, sensorObject->Right() * exposionForce);
  }
}

void CraymoreController::OnDestroy() {
  if (!IsUnloading()) grid::RemovePlacedItem(*this);
}

void CraymoveSensor::Describe(Class<CraymoveSensor>& c) {
  c.Field("exploisionThreshold", &CraymoveSensor::exploisionThreshold).Field("controller", &CraymoveSensor::controller);
}

void CraymoveSensor::OnTriggerBegin(Collider& other) {
  // Limbs destroyed inside the sensor must not count toward the threshold.
  EraseGone(insidePaths);
  const auto limb = other.Get<BodyPath>();
  // A limb with several colliders enters more than once but counts as one.
  if (limb && std::ranges::find(insidePaths, limb) == insidePaths.end()) insidePaths.push_back(limb);
  // The flag is cleared only when the threshold is reached, and it lets the explosion happen once,
  // even if more limbs enter afterwards.
  if (std::ssize(insidePaths) >= exploisionThreshold && std::exchange(isAvaiable, false)) controller->DoExploision();
}

void CraymoveSensor::OnTriggerEnd(Collider& other) { std::erase(insidePaths, other.Get<BodyPath>()); }
