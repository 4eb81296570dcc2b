/*
 * Runs the part of a limb's life that the sets share: its state, connections, death and looks.
 * OnEnable enters the full state, OnFrame updates the current one, and Enter swaps them. Detach
 * and DestroyBodyPath report the loss to neighbours through TakeLossOf, whose effects may lead
 * back to this limb, so both first make sure that a repeated call does nothing.
 */
#include "body/limb_base.h"

#include "body/blood_pool.h"
#include "body/limb_texture.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/physics/simulation.h"
#include "engine/scene/describe.h"
#include "fighters/balance_motor.h"

using engine::Vec2;

namespace body {
namespace {

// The reference makes typeid give the concrete state's name. state_ is null before the limb is
// enabled, hence the check.
std::string StateName(const LimbBase& limb) {
  return limb.IsRunning() ? engine::TypeName(typeid(limb.State())) : std::string();
}

int Health(const LimbBase& limb) { return limb.IsRunning() ? limb.State().curentHealth() : 0; }

}  // namespace

void LimbBase::Describe(engine::Class<LimbBase>& c) {
  c.Field("connectedBodys", &LimbBase::connectedBodys)
      .Field("bloodPool", &LimbBase::bloodPool)
      .Field("healState_1", &LimbBase::healState_1)
      .Field("healState_2", &LimbBase::healState_2)
      .Field("hurt", &LimbBase::hurt)
      .Field("requireForAlive", &LimbBase::requireForAlive)
      .Readout("state", &StateName)
      .Readout("health", &Health)
      .Operation("SlicePath", &LimbBase::SlicePath)
      .Operation("DestroyHingeJoint", &LimbBase::DestroyHingeJoint)
      .Operation("DestroyBodyPath", &LimbBase::DestroyBodyPath)
      .Operation("DisableBalance", &LimbBase::DisableBalance)
      .Operation("TakePaint", &LimbBase::TakePaint)
      .Operation("AffectHot", &LimbBase::AffectHot);
}

// Friction acts at right angles to the normal: 3 along it and 4 across give a length of 5.
// Impulses from opposite sides cancel out.
Vec2 LimbBase::ComputeTotalImpulse(const engine::Contact& contact) {
  Vec2 total;
  for (const engine::ContactPoint& each : contact.points) {
    total += each.normal * each.normalImpulse - each.normal.Perpendicular() * each.tangentImpulse;
  }
  return total;
}

void LimbBase::OnEnable() {
  // Runs at each enabling, so a limb that is switched off and on starts over from here.
  EnterFullState();
  textureHandle = Get<LimbTexture>();
}

void LimbBase::OnFrame() {
  // Comes before the update, so a state that UpdateState replaces survives until the next frame.
  replacedStates_.clear();
  state_->UpdateState();
}

void LimbBase::Enter(std::unique_ptr<LimbState> state) {
  if (state_) {
    state_->ExitState();
    replacedStates_.push_back(std::move(state_));
  }
  // Installed before EnterState, which may itself call Enter and must then retire this state.
  state_ = std::move(state);
  state_->EnterState(*this);
}

void LimbBase::Detach() {
  const auto hinge = Get<engine::HingeJoint>();
  if (!hinge) return;
  const auto otherBody = hinge->ConnectedBody();
  // The hinge goes first, because the neighbour's death may come back to this limb.
  hinge->Remove();
  const auto neighbour = otherBody ? otherBody->Get<LimbBase>() : nullptr;
  if (!neighbour) return;
  neighbour->TakeLossOf(*this);
  std::erase(connectedBodys, neighbour);
}

void LimbBase::DestroyBodyPath() {
  if (std::exchange(destroyed_, true)) return;
  // Iterates over a copy, since a neighbour's reaction may call Detach on this limb and erase from
  // the list.
  for (const auto& neighbour : std::vector(connectedBodys)) {
    if (neighbour) neighbour->TakeLossOf(*this);
  }
  object().Destroy();
}

void LimbBase::DisableBalance() {
  if (const auto motor = Get<fighters::BalanceMotor>()) motor->Remove();
}

void LimbBase::RestoreCollisions() {
  const auto own = Get<engine::Collider>();
  for (const auto& other : igroneCollision) {
    if (own && other) engine::IgnoreCollision(*own, *other, false);
  }
}

void LimbBase::VitalKill() {
  const auto parent = object().Parent();
  // Unlike KillOwnerIfVital, this needs a parent, whose tree supplies the limbs to make limp.
  if (!requireForAlive || !parent) return;
  for (const auto& limb : parent->GetAllInTree<LimbBase>()) limb->DisableBalance();
  KillOwner();
}

void LimbBase::KillOwnerIfVital() {
  if (requireForAlive) KillOwner();
}

void LimbBase::AddBloodToBody(Vec2 position, int diameter) {
  if (textureHandle) textureHandle->TakeBlood(position, diameter);
}

void LimbBase::SpawnBlood(Vec2 position, Vec2 direction) {
  if (bloodPool) bloodPool->SpawnBloodEffect(position, direction.Angle());
  // The dripping starts even without a blood pool.
  addLocalDripping(position, direction);
}

void LimbBase::AddHitEffect(Vec2 position, const engine::Template& effect) { engine::Instantiate(effect, position); }

void LimbBase::TakePaint(Vec2 position, int diameter, engine::Color color) {
  if (textureHandle) textureHandle->FillColorInPosition(position, color, diameter);
}

void LimbBase::AffectHot() {
  if (textureHandle) textureHandle->HotBody();
  // Reached without a texture too, so heat on a vital limb kills the ragdoll even when there is no
  // picture to burn.
  KillOwnerIfVital();
}

void LimbBase::FreezeeBodyPath() { hingeLock_.Lock(object()); }

void LimbBase::UnFreezeeBodyPath() { hingeLock_.Unlock(object()); }

}  // namespace body
