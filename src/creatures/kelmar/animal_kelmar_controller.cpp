/*
 * Picks targets among the limbs of living ragdolls and turns hits and ground contact into state.
 * Hunter::HasTarget gets its limb from GetEnemy through PickTarget; TargetLives checks that limb
 * again later, since its ragdoll can die during the chase.
 */
#include "creatures/kelmar/animal_kelmar_controller.h"

#include "body/kelmar/body_path.h"
#include "core/layers.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "fighters/ragdoll.h"

using namespace engine;

namespace Kelmar {
namespace {
// Takes null, so a failed component lookup or cast can be passed straight in.
bool IsOfLivingRagdoll(const body::Limb* limb) {
  return limb != nullptr && limb->m_controller && limb->m_controller->isAlive;
}
}  // namespace

void AnimalKelmarController::Describe(Class<AnimalKelmarController>& c) {
  using Self = AnimalKelmarController;
  DescribeHunter(c);
  c.Field("health", &Self::health)
      .Field("attackRange", &Self::attackRange)
      .Field("OnDead", &Self::OnDead)
      .Operation("Active", &Self::Active)
      .Operation("OnItemDeath", &Self::OnItemDeath);
}

Ref<BodyPath> AnimalKelmarController::GetEnemy() const {
  std::vector<Ref<BodyPath>> limbs;
  for (const auto& collider : OverlapCircleAll(Position(), attackRange)) {
    if (const auto limb = collider->Get<BodyPath>(); IsOfLivingRagdoll(limb)) limbs.push_back(limb);
  }
  // Each limb is an entry of its own, so a ragdoll with more limbs in range is likelier to be hit
  // upon.
  return limbs.empty() ? nullptr : RandomEntry(limbs);
}

Ref<body::LimbBase> AnimalKelmarController::PickTarget() const { return GetEnemy(); }

bool AnimalKelmarController::TargetLives() {
  if (!IsOfLivingRagdoll(currentTarget.As<body::Limb>())) currentTarget = nullptr;
  return currentTarget != nullptr;
}

void AnimalKelmarController::Active() {
  // With health 1, the first call brings it to 0 and the second raises the event.
  if (health > 0) {
    --health;
    return;
  }
  isLife = false;
  OnDead.Invoke();
}

void AnimalKelmarController::OnContactBegin(const Contact& contact) {
  if (checkGround || contact.other.object().Layer() != layers::kGround) return;
  checkGround = true;
  OnLanded();
}

}  // namespace Kelmar
