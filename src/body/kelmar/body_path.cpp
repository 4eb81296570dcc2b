/*
 * Ties a Kelmar limb's lifetime to its connections, and links it to its ragdoll's controller.
 * Losing the hinge through DestroyHingeJoint orders destruction after one second, and having no
 * connected limbs left orders it after three.
 */
#include "body/kelmar/body_path.h"

#include "body/kelmar/body_path_state.h"
#include "engine/scene/describe.h"
#include "fighters/kelmar/ragdoll_controller.h"

namespace Kelmar {
namespace {
constexpr float kSecondsWithoutJoint = 1;
constexpr float kSecondsWithoutNeighbours = 3;
}  // namespace

void BodyPath::Describe(engine::Class<BodyPath>& c) {
  c.Base<Limb>()
      .Readout("pathID", &BodyPath::pathID)
      .Operation("spawnBlood", &BodyPath::SpawnBlood)
      .Operation("Active", &BodyPath::Active)
      .Operation("DeleteJointPath", &BodyPath::DeleteJointPath);
}

void BodyPath::OnStart() {
  Limb::OnStart();
  // Needs the m_controller that Limb::OnStart has just looked up.
  if (const auto owner = m_controller.As<RagdollController>()) pathID = owner->GetId();
}

void BodyPath::OnFrame() {
  Limb::OnFrame();
  // Ondeal lets only the first frame without neighbours give the order.
  if (!BobyConected() && !std::exchange(Ondeal, true)) object().Destroy(kSecondsWithoutNeighbours);
}

void BodyPath::EnterFullState() { ChangeState(std::make_unique<BodyFullPathState>()); }

void BodyPath::SlicePath() { ChangeState(std::make_unique<BodyPathPieced>()); }

void BodyPath::DestroyHingeJoint() {
  Limb::DestroyHingeJoint();
  // Destroys the object directly, so unlike DestroyBodyPath this step does not hurt the connected
  // limbs.
  object().Destroy(kSecondsWithoutJoint);
}

void BodyPath::addLocalDripping(engine::Vec2 position, engine::Vec2 direction) { Drip(position, -direction); }

void BodyPath::Active() {
  if (const auto owner = m_controller.As<RagdollController>()) owner->OndoubleClick();
}

}  // namespace Kelmar
