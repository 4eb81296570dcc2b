/*
 * Puts a limb into its intact or pieced state, and turns a tap into a push scaled to the whole
 * ragdoll.
 */
#include "body/plovik/body_path.h"

#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using engine::RigidBody;
using engine::Vec2;

namespace Plovik {
namespace {
constexpr float kTapSlant = 0.2F;
constexpr float kTapForcePerMass = 50;
}  // namespace

void BodyPath::Describe(engine::Class<BodyPath>& c) {
  c.Base<Limb>()
      .Readout("remainDamage", &BodyPath::remainDamage)
      .Operation("SpawnBlood", &BodyPath::SpawnBlood)
      .Operation("OnClick", &BodyPath::OnClick);
}

void BodyPath::EnterFullState() { ChangeState(std::make_unique<BodyFullPathState>()); }

void BodyPath::SlicePath() { ChangeState(std::make_unique<BodyPathPieced>()); }

// Asks for the exact state type; with no state yet, the cast gives null and the answer is no.
bool BodyPath::IsIntact() const { return dynamic_cast<const BodyFullPathState*>(currentState) != nullptr; }

void BodyPath::addLocalDripping(Vec2 position, Vec2 direction) {
  if (!direction.IsZero()) Drip(position, direction);
}

float BodyPath::GetTotalMass() const {
  const auto parent = object().Parent();
  // Without a parent the mass is 0, and a tap then pushes with no force.
  if (!parent) return 0;
  float total = 0;
  for (const auto& rigid : parent->GetAllInTree<RigidBody>()) total += rigid->Mass();
  return total;
}

void BodyPath::OnClick(Vec2 /*pos*/) {
  const auto rigid = Get<RigidBody>();
  if (!rigid) return;
  const Vec2 upward = Vec2(engine::RandomFloat(-kTapSlant, kTapSlant), 1).Normalized();
  // One limb gets the force for all: a total mass of 10 gives 500. Normalizing keeps the slant, up
  // to about 11 degrees, from adding strength.
  rigid->AddForce(upward * GetTotalMass() * kTapForcePerMass);
}

}  // namespace Plovik
