/*
 * Runs a limb of a grid ragdoll: its damage state, blood, swelling, mass in water and removal once
 * its life joint is gone. Matters of the whole figure, such as death, balance and the list of
 * limbs, go to the controller, and effect templates come from the game manager. Either may be
 * absent, and the calls then do less or nothing. OnEnable stores the joint, anchor and mass that
 * the later methods rely on.
 */
#include "body/grid/body_path.h"

#include "body/grid/body_texture_handle.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/game_manager.h"

using engine::Object;
using engine::Ref;
using engine::Vec2;

namespace {
constexpr float kSecondsWithoutJoint = 2;
constexpr float kMassShareInWater = 0.25F;
constexpr float kSwellSeconds = 5;
constexpr float kNormalSize = 100;
constexpr float kBurstingSize = 500;
}  // namespace

void BodyPath::Describe(engine::Class<BodyPath>& c) {
  c.Base<LimbBase>()
      .Field("m_controller", &BodyPath::m_controller)
      .Field("lifeJoint", &BodyPath::lifeJoint)
      .Operation("spawnBlood", &BodyPath::SpawnBlood)
      .Operation("AcidAttack", &BodyPath::AcidAttack)
      .Operation("SkeletonBody", &BodyPath::SkeletonBody)
      .Operation("TransformingUp", &BodyPath::TransformingUp)
      .Operation("DisableBalanceAll", &BodyPath::DisableBalanceAll)
      .Operation("SetSize", &BodyPath::SetSize);
}

void BodyPath::OnEnable() {
  LimbBase::OnEnable();
  joint = Get<engine::HingeJoint>();
  // Kept as the base from which SetSize reckons.
  if (joint) joinAnchor = joint->Anchor();
  CurrentRb = Get<engine::RigidBody>();
  if (CurrentRb) _massDefaut = CurrentRb->Mass();
}

void BodyPath::OnFrame() {
  LimbBase::OnFrame();
  if (lifeJoint && lifeJoint->ConnectedBody()) return;
  // The flag lets the delayed removal be ordered just once, though this point is reached every
  // frame after the loss.
  if (!std::exchange(isdeath, true)) object().Destroy(kSecondsWithoutJoint);
}

void BodyPath::ChangeState(std::unique_ptr<BodyPathState> state) {
  // A plain pointer taken before ownership moves on; the next line empties the unique pointer.
  currentState = state.get();
  Enter(std::move(state));
}

void BodyPath::EnterFullState() { ChangeState(std::make_unique<BodyFullPathState>()); }

void BodyPath::SlicePath() { ChangeState(std::make_unique<BodyPathPieced>()); }

// Whole-number division: a diameter of 5 is passed on as 2.
void BodyPath::AddBloodToBody(Vec2 position, int diameter) { LimbBase::AddBloodToBody(position, diameter / 2); }

void BodyPath::SpawnBlood(Vec2 position, Vec2 direction) {
  if (!direction.IsZero()) LimbBase::SpawnBlood(position, direction);
}

void BodyPath::addLocalDripping(Vec2 position, Vec2 direction) {
  hurt = true;
  // A limb has one drip at a time; later wounds move it to the new place.
  if (!localBlood && GameManager::Exists()) {
    const auto& drips = GameManager::Instance()->bloodDripPrefaps;
    const size_t index = CharacterIndex();
    // An index past the end of the list gives no drip. A negative one turns into a huge size_t and
    // fails the same test.
    if (index < drips.size()) localBlood = engine::InstantiateUnder(drips[index], &object());
  }
  if (localBlood) localBlood->SetPositionAndAngle(position, direction.Angle());
}

// Loss of balance and the test for a vital limb do not depend on the texture, so they happen
// without one too.
void BodyPath::AcidAttack(Vec2 /*position*/) {
  if (const auto texture = textureHandle.As<BodyTextureHandle>()) texture->Acid();
  DisableBalance();
  KillOwnerIfVital();
}

void BodyPath::SkeletonBody() {
  DisableBalance();
  if (const auto texture = textureHandle.As<BodyTextureHandle>()) texture->SkeletonBody();
}

void BodyPath::TransformingUp() {
  // The flag is never cleared here, so the limb swells once at most.
  if (!std::exchange(isTransfoming, true)) Run(Swell());
}

engine::Routine BodyPath::Swell() {
  for (float t = 0; t < 1;) {
    t += engine::FrameTime() / kSwellSeconds;
    // Halfway, after 2.5 seconds, the size is 300, three times the normal scale.
    SetSize(static_cast<int>(engine::Lerp(kNormalSize, kBurstingSize, t)));
    co_await engine::EndOfFrame();
  }
  // Placed before the limb is destroyed, as it takes over the limb's position and angle.
  if (GameManager::Exists()) engine::Instantiate(GameManager::Instance()->bodypathExloision, Position(), Angle());
  object().Destroy();
}

void BodyPath::SetSize(int newSize) {
  const float scale = static_cast<float>(newSize) / kNormalSize;
  object().SetLocalScale({scale, scale});
  if (!joint) return;
  // Pinned first, or the new anchor would choose a new point on the neighbour.
  joint->SetConnectedAnchor(joint->ConnectedAnchor());
  // Reckoned from the stored anchor, so repeated calls do not add up. A size of 500 gives scale 5
  // and moves the anchor to 1.04 times its first value.
  joint->SetAnchor(joinAnchor + joinAnchor * (scale - 1) / kNormalSize);
}

void BodyPath::EnterWater() {
  // Based on the stored mass and not the present one, so entering twice does not lighten it
  // further: 8 becomes 2 both times.
  if (CurrentRb) CurrentRb->SetMass(_massDefaut * kMassShareInWater);
}

void BodyPath::ExitWater() {
  if (CurrentRb) CurrentRb->SetMass(_massDefaut);
}

Ref<Object> BodyPath::SpawnBodyParticle(const engine::Template& effect) {
  const auto created = engine::InstantiateUnder(effect, &object());
  if (!created) return nullptr;
  // Each emitter takes the limb as its shape source, so the particles come from the limb's sprite
  // and not from the effect's own shape.
  for (const auto& emitter : created->GetAllInTree<engine::ParticleEmitter>(engine::Search::kAll)) {
    emitter->shape = engine::EmitterShape::kSprite;
    emitter->shapeSource = &object();
  }
  return created;
}

void BodyPath::KillOwner() {
  if (m_controller) m_controller->Dead();
}

// Balance is off while the limb is held; EndGrab asks the controller to bring it back.
void BodyPath::BeginGrab(Vec2 /*pos*/) {
  if (m_controller) m_controller->StopBalance();
}

void BodyPath::EndGrab(Vec2 /*pos*/) {
  if (m_controller) m_controller->RevoverBalance();
}

void BodyPath::DisableBalanceAll() {
  for (const auto& limb : GetAllPath()) {
    // Entries can be null, so each is tested before use.
    if (limb) limb->DisableBalance();
  }
  if (m_controller) m_controller->canMove = false;
}

void BodyPath::ChangeMove() {
  if (m_controller) m_controller->ChangeMove();
}

// Null without a controller, so callers must test the result.
Ref<BodyPath> BodyPath::GetHead() const { return m_controller ? m_controller->GetHeadPath() : nullptr; }

std::vector<Ref<BodyPath>> BodyPath::GetAllPath() const {
  return m_controller ? m_controller->GetAllPath() : std::vector<Ref<BodyPath>>();
}

// A limb without a controller counts as character 0 and so uses the first drip template, if there
// is one.
int BodyPath::CharacterIndex() const { return m_controller ? m_controller->characterIndex : 0; }
