/*
 * A limb that enters is wounded and may be tied to this part by a joint of zero length, which
 * drags it along. The joints wait in a queue, from which OnFrame removes the oldest each time
 * `holdTime` has passed. The limbs held stay in `lastAdded` until the queue is empty, which keeps
 * a released limb from being caught again at once.
 */
#include "gridsandbox/traps/connect_trigger_attack.h"

#include "body/grid/body_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/item_controller.h"
#include "gridsandbox/period.h"

using namespace engine;

namespace {
constexpr int kDamage = 20;
constexpr float kBreakForce = 10000;
}  // namespace

void ConnectTriggerAttack::Describe(Class<ConnectTriggerAttack>& c) {
  c.Field("controller", &ConnectTriggerAttack::controller)
      .Field("OnActive", &ConnectTriggerAttack::OnActive)
      .Field("isCanAttach", &ConnectTriggerAttack::isCanAttach)
      .Field("holdTime", &ConnectTriggerAttack::holdTime);
}

void ConnectTriggerAttack::OnStart() { controller = GetInParents<ItemController>(); }

void ConnectTriggerAttack::OnFrame() {
  if (jointQuery.empty()) {
    lastAdded.clear();
  } else if (grid::PeriodPassed(delta, holdTime)) {
    ReleaseOldest();
  }
}

void ConnectTriggerAttack::OnTriggerBegin(Collider& other) {
  const auto limb = other.Get<BodyPath>();
  if (!limb || !controller || controller->health < 1 || !controller->isRunning) return;
  limb->currentState->AttackToBody(other.ClosestPoint(Position()), kDown, kDamage, controller->level);
  // If A is released while B is still held, A is wounded on coming back but not tied. A limb
  // already on a distance joint, perhaps another trap's, is not tied either.
  if (isCanAttach && !limb->Get<DistanceJoint>() && std::ranges::count(lastAdded, limb) == 0) Hold(*limb);
  OnActive.Invoke();
}

void ConnectTriggerAttack::OnTriggerEnd(Collider& other) {
  if (const auto body = other.Get<RigidBody>(); body && other.Get<BodyPath>()) body->SetDrag(0);
}

void ConnectTriggerAttack::OnDestroy() {
  while (!jointQuery.empty()) ReleaseOldest();
}

void ConnectTriggerAttack::Hold(BodyPath& limb) {
  const auto joint = limb.object().Add<DistanceJoint>();
  joint->SetConnectedBody(Get<RigidBody>());
  joint->SetBreakForce(kBreakForce);
  joint->SetDistance(0);
  lastAdded.emplace_back(&limb);
  jointQuery.push_back(joint);
}

void ConnectTriggerAttack::ReleaseOldest() {
  // A joint that is already gone keeps its place in the queue, so it still uses up one release.
  if (jointQuery.front()) jointQuery.front()->Remove();
  jointQuery.pop_front();
}
