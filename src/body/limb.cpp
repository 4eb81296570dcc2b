/*
 * Connects a limb to its ragdoll, its texture and its damage states. Hits go through TakeHit to
 * currentState, a raw pointer to the state object that LimbBase owns. Ice and the loss of the
 * hinge reach the ragdoll through KillOwner, while the cached m_controller serves balance and
 * counting.
 */
#include "body/limb.h"

#include "body/body_texture_handle.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "fighters/ragdoll.h"

using engine::Vec2;

namespace body {
namespace {
constexpr int kLostNeighbourDamage = 100;
}

void Limb::Describe(engine::Class<Limb>& c) {
  c.Base<LimbBase>()
      .Field("body_Material", &Limb::body_Material)
      .Field("localDripingParticle", &Limb::localDripingParticle)
      .Field("hitClip", &Limb::hitClip)
      .Readout("m_controller", &Limb::m_controller)
      .Operation("AffectIce", &Limb::AffectIce)
      .Operation("AxitAttack", &Limb::AxitAttack);
}

void Limb::OnStart() { m_controller = GetInParents<fighters::Ragdoll>(); }

void Limb::OnDestroy() {
  if (m_controller && !engine::IsUnloading()) m_controller->UpdateCount();
}

void Limb::ChangeState(std::unique_ptr<BodyPathState> state) {
  // Set first, because Enter runs the new state's EnterState, and a hit that comes back from there
  // must reach the new state.
  currentState = state.get();
  Enter(std::move(state));
}

void Limb::DestroyHingeJoint() {
  Detach();
  KillOwnerIfVital();
}

void Limb::AffectIce() {
  // Without a matching texture nothing freezes, but a vital limb still kills its ragdoll.
  if (const auto texture = textureHandle.As<BodyTextureHandle>()) texture->StartIce();
  KillOwnerIfVital();
}

void Limb::AxitAttack() {
  if (const auto texture = textureHandle.As<BodyTextureHandle>()) texture->TakeAxit();
  DisableBalance();
}

bool Limb::GetControllerIsAutoAttack() const { return m_controller && m_controller->isAutoAttack; }

void Limb::BeginGrab(Vec2 /*pos*/) {
  if (m_controller) m_controller->StopBalance();
}

void Limb::EndGrab(Vec2 /*pos*/) {
  if (m_controller) m_controller->RevoverBalance();
}

void Limb::Drip(Vec2 position, Vec2 direction) {
  // Without a particle, hurt stays unchanged, so the limb does not start to bleed here either.
  if (!localDripingParticle) return;
  hurt = true;
  localDripingParticle->SetPositionAndAngle(position, direction.Angle());
  localDripingParticle->SetActive(true);
}

void Limb::KillOwner() {
  // Looked up afresh, since a limb can be hit before it has started.
  if (const auto owner = GetInParents<fighters::Ragdoll>()) owner->Dead();
}

void Limb::TakeLossOf(const LimbBase& neighbour) {
  const auto collider = Get<engine::Collider>();
  // currentState is null until a first state is entered, and TakeHit does not check it.
  if (!collider || !currentState) return;
  const Vec2 from = neighbour.Position();
  // The hit lands on the point of this limb nearest the neighbour and is directed away from it.
  TakeHit(nullptr, BareDamage{kLostNeighbourDamage, collider->ClosestPoint(from), Position() - from});
}

}  // namespace body
