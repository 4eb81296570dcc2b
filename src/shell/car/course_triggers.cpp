/*
 * Reacts to what the vehicle touches on the course. Pickups and the goal report to the current
 * run, which keeps the fuel, the coins and the ending; a pickup then leaves its effect and
 * switches itself off. The driver's head ends the run on touching a platform, and an obstacle
 * swaps its whole look for pieces that are pushed away.
 */
#include "shell/car/course_triggers.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "shell/car/car_mode_manager.h"
#include "shell/car/extension_physics.h"

using namespace engine;

namespace {

constexpr float kUpwardsModifier = 1;

bool IsVehicle(const Collider& collider) { return collider.object().tag == "Vehicle"; }

}  // namespace

void CollidingObject::Describe(Class<CollidingObject>& c) {
  c.Field("price", &CollidingObject::price).Field("effect", &CollidingObject::effect);
}

void CollidingObject::OnTriggerBegin(Collider& other) {
  if (!IsVehicle(other) || !CarModeManager::Exists()) return;
  const Ref<CarModeManager> run = CarModeManager::Instance();
  // The kind is found by a substring of the object's name, in the order fuel, goal, coin. "Coin
  // (3)" still counts as a coin, while a name holding both "Fuel" and "Coin" refuels.
  const auto named = [this](const char* word) { return object().name.find(word) != std::string::npos; };
  if (named("Fuel")) {
    run->FuelCharge();
    Vanish();
  } else if (named("Goal")) {
    // Must be set before the run is ended, because the closing routine reads it to decide whether
    // to wait as after a crash.
    run->ReachGoal = true;
    run->StartGameOver();
  } else if (named("Coin")) {
    run->GetCoin(price);
    Vanish();
  }
}

void CollidingObject::Vanish() {
  Instantiate(effect, Position());
  // This also drops the step's other touches, so a pickup that wheel and chassis reach together pays once.
  object().SetActive(false);
}

void HeadScrpit::OnTriggerBegin(Collider& other) {
  if (other.object().tag != "Platform" || !CarModeManager::Exists()) return;
  const Ref<CarModeManager> run = CarModeManager::Instance();
  // After the run has ended, by the goal as well, a rolling wreck makes no more cracks.
  if (run->isDie) return;
  run->PlaySound("crack");
  run->StartGameOver();
}

void ObjImpact::Describe(Class<ObjImpact>& c) {
  c.Field("visuals", &ObjImpact::visuals)
      .Field("collider2Ds", &ObjImpact::collider2Ds)
      .Field("ImpactBonus", &ObjImpact::ImpactBonus)
      .Field("ImpactBonusMin", &ObjImpact::ImpactBonusMin);
}

void ObjImpact::OnTriggerBegin(Collider& other) {
  if (!IsVehicle(other)) return;
  visuals->SetActive(false);
  for (const Ref<Collider>& piece : collider2Ds) {
    piece->object().Parent()->SetActive(true);
    // Drawn anew for each piece, so they scatter unevenly. A friction of 0.4 and limits of 1 and 3
    // give forces from 0.4 to 1.2.
    const float force = other.Friction() * RandomFloat(ImpactBonusMin, ImpactBonus);
    ExtensionPhysics::AddExplosionForce(*piece->Body(), force, other.Position(), kUpwardsModifier);
  }
}
