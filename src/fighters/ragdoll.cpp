/*
 * Carries a ragdoll from its entry in the HUD's count to its death and the loss of its last limb.
 * A control state is swapped in by `ChangeState` and stepped by `UpdateControlState`. Movement
 * goes through two flags: `MoveToTarget` and `SetOut` set them, and `Walk` and `RunHopTimer` later
 * turn them into foot forces and hops. The searches for enemies and weapons share one helper and
 * measure from the head, so they find nothing for a ragdoll that is dead or headless.
 */
#include "fighters/ragdoll.h"

#include "body/limb.h"
#include "controls/hud.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "fighters/attack/attack_states.h"
#include "fighters/balance_motor.h"
#include "fighters/held_weapon.h"

using engine::Object;
using engine::Ref;
using engine::Vec2;

namespace fighters {
namespace {
// The sideways part of a hop against an upward part of 1: 0.5 leans it by at most about 27
// degrees.
constexpr float kHopSlant = 0.5F;

/// The first of the nearest candidates within `range`. `placeOf` gives none for those that do not count.
template <class T, class PlaceOf>
Ref<T> Nearest(const std::vector<Ref<T>>& candidates, Vec2 from, float range, PlaceOf placeOf) {
  Ref<T> nearest;
  for (const Ref<T>& candidate : candidates) {
    const Object* place = candidate ? placeOf(*candidate) : nullptr;
    // `range` shrinks to the best distance so far, and an equal distance is refused. With a range
    // of 14 and candidates at 9, 5 and 5, the 9 is taken, then the first 5, and the second 5 is
    // skipped.
    if (place == nullptr || Distance(from, place->Position()) >= range) continue;
    range = Distance(from, place->Position());
    nearest = candidate;
  }
  return nearest;
}

Ref<RagdollWeapone> NearestFreeWeapon(const Ragdoll& seeker, bool toFetch) {
  // Callers rely on this check: a weapon that is found implies that the head exists.
  if (!seeker.isAlive || !seeker.ragdollHead) return nullptr;
  return Nearest(engine::FindAll<RagdollWeapone>(), seeker.ragdollHead->Position(), seeker.attackRange,
                 [toFetch](const RagdollWeapone& weapon) {
                   return weapon.hasPicked || (toFetch && !weapon.IsWorthFetching()) ? nullptr : &weapon.object();
                 });
}
}  // namespace

void Ragdoll::Describe(engine::Class<Ragdoll>& c) {
  c.Field("isAlive", &Ragdoll::isAlive)
      .Field("isAutoAttack", &Ragdoll::isAutoAttack)
      .Field("moveLeft", &Ragdoll::moveLeft)
      .Field("moveRight", &Ragdoll::moveRight)
      .Field("lastDirection", &Ragdoll::lastDirection)
      .Readout("currentWeapone", &Ragdoll::currentWeapone)
      .Field("attackRange", &Ragdoll::attackRange)
      .Field("weaponePickRange", &Ragdoll::weaponePickRange)
      .Field("ragdollHead", &Ragdoll::ragdollHead)
      .Field("totalBodyPaths", &Ragdoll::totalBodyPaths)
      .Field("leftHands", &Ragdoll::leftHands)
      .Field("rightHands", &Ragdoll::rightHands)
      .Field("leftFoots", &Ragdoll::leftFoots)
      .Field("rightFoots", &Ragdoll::rightFoots)
      .Field("bodys", &Ragdoll::bodys)
      .Field("handJoints", &Ragdoll::handJoints)
      .Field("leftFoot", &Ragdoll::leftFoot)
      .Field("rightFoot", &Ragdoll::rightFoot)
      .Field("firstHand", &Ragdoll::firstHand)
      .Field("secondHand", &Ragdoll::secondHand)
      .Field("firstFoot", &Ragdoll::firstFoot)
      .Field("secondFoot", &Ragdoll::secondFoot)
      .Field("firstHandGrabTransform", &Ragdoll::firstHandGrabTransform)
      .Field("secondHandGrabTransfom", &Ragdoll::secondHandGrabTransfom)
      .Field("upperRigtHand", &Ragdoll::upperRigtHand)
      .Field("lowerRightHand", &Ragdoll::lowerRightHand)
      .Field("minForce", &Ragdoll::minForce)
      .Field("force", &Ragdoll::force)
      .Field("moveStep", &Ragdoll::moveStep)
      .Field("maxForce", &Ragdoll::maxForce)
      .Field("jumpForcce", &Ragdoll::jumpForcce)
      .Field("jumpDuration", &Ragdoll::jumpDuration)
      .Operation("AutoAttackChange", &Ragdoll::AutoAttackChange)
      .Operation("CharacterActive", &Ragdoll::CharacterActive)
      .Operation("Jump", &Ragdoll::Jump)
      .Operation("SetDirection", &Ragdoll::SetDirection)
      .Operation("StopBalance", &Ragdoll::StopBalance)
      .Operation("RevoverBalance", &Ragdoll::RevoverBalance)
      .Operation("Dead", &Ragdoll::Dead);
}

void Ragdoll::OnStart() {
  IgnoreOwnCollisions(object());
  if (isAlive) Enlist(true);
  // A state that was set before the start is kept.
  if (!currentState) ChangeState(std::make_shared<RagdollSanboxState>());
}

void Ragdoll::OnDestroy() {
  // Leaves the HUD alone while the scene unloads. A ragdoll that has died has reported false once
  // already, in `Dead`.
  if (!engine::IsUnloading()) Enlist(false);
}

void Ragdoll::Enlist(bool living) {
  if (const auto hud = controls::Hud::Current()) hud->UpdateActorCount.Invoke(this, living);
}

void Ragdoll::ChangeState(std::shared_ptr<RagdollControllerState> newState) {
  if (currentState) currentState->ExitState(*this);
  if (!newState) return;
  // Stored before `EnterState` runs, so a state that replaces itself while entering leaves its
  // replacement in place. The by-value parameter keeps the entering state alive until that call
  // returns.
  currentState = newState;
  newState->EnterState(*this);
}

void Ragdoll::UpdateControlState() {
  // The copy keeps a state that replaces itself alive.
  if (const auto state = currentState) state->UpdateState(*this);
}

void Ragdoll::StartFighting() { ChangeState(std::make_shared<RagdollAttackState>()); }

void Ragdoll::AutoAttackChange(bool isActive) {
  if (!isAlive) return;
  isAutoAttack = isActive;
  if (isActive) {
    StartFighting();
  } else {
    ChangeState(std::make_shared<RagdollSanboxState>());
  }
}

Object* Ragdoll::Head() const { return ragdollHead ? &ragdollHead->object() : nullptr; }

int Ragdoll::TargetDirection(const Object& target) {
  if (!ragdollHead) return lastDirection;
  // A target straight above or below, at the same x, counts as left.
  const int direction = target.Position().x > ragdollHead->Position().x ? 1 : -1;
  SetDirection(direction);
  return direction;
}

void Ragdoll::SetDirection(int direction) {
  // The new direction is stored before `Mirror` and the weapon are called, so both can read it.
  // Asking for the side it already faces must stop here, or the limbs would be mirrored without a
  // turn.
  if (std::exchange(lastDirection, direction) == direction) return;
  Mirror();
  if (currentWeapone) currentWeapone->FaceWithHolder();
}

void Ragdoll::MoveToTarget(const Object* targetTransform) {
  if (targetTransform == nullptr) {
    moveLeft = moveRight = false;
  } else {
    SetOut(TargetDirection(*targetTransform));
  }
}

void Ragdoll::SetOut(int direction) {
  // Exactly one flag ends up set; a direction of 0 would go left.
  moveRight = direction > 0;
  moveLeft = !moveRight;
}

void Ragdoll::Walk() {
  if (moveLeft) StepToward(-1);
  if (moveRight) StepToward(1);
}

void Ragdoll::StepToward(int direction) {
  delta += engine::FrameTime();
  // The frame that changes feet does not push. With `moveStep` at 1 and frames of 0.25 seconds,
  // three frames push and the fourth swaps the feet.
  if (delta >= moveStep) {
    changeFoot = !changeFoot;
    delta = 0;
    return;
  }
  const auto& foot = changeFoot ? leftFoot : rightFoot;
  // A leg with a missing joint gives no push but still uses up its turn, so the ragdoll limps on
  // the other one.
  if (foot && IsWhole(changeFoot ? leftFoots : rightFoots)) foot->AddForce(WalkingForce(direction));
}

Vec2 Ragdoll::WalkingForce(int direction) const {
  // With the default 700 and 10, a frame of 0.02 seconds gives a force of 140.
  return {static_cast<float>(direction) * minForce * force * engine::FrameTime(), 0};
}

void Ragdoll::RunHopTimer() {
  // Standing still pauses the timer without clearing it, so short walks add up to a hop.
  if (moveLeft || moveRight) jumpDelta += engine::FrameTime();
  if (jumpDelta <= jumpDuration) return;
  jumpDelta = 0;
  Jump();
}

void Ragdoll::Hop(engine::RigidBody& foot) const {
  const float slant = engine::RandomFloat(-kHopSlant, kHopSlant);
  // The default values push upward with 1700 to 2200, and sideways with up to half of that. The
  // slanted vector is not normalized, so a slant adds to the force and takes nothing from the
  // lift.
  foot.AddForce(Vec2(slant, 1) * (jumpForcce + engine::RandomFloat(minForce, maxForce)));
}

void Ragdoll::FreeHand() { UseLimits(handJoints, false); }

void Ragdoll::LimitHand() { UseLimits(handJoints, true); }

std::vector<Ref<engine::Collider>> Ragdoll::GetCollider2Ds() const { return GetAllInTree<engine::Collider>(); }

void Ragdoll::StopBalance() { StopMotors(object()); }

void Ragdoll::RevoverBalance() {
  if (isAlive) PlayMotors(object());
}

void Ragdoll::Dead() {
  // The flag falls before the rest happens: repeated calls end here, and `RevoverBalance` refuses
  // to raise the body from now on.
  if (!std::exchange(isAlive, false)) return;
  if (currentWeapone) currentWeapone->RealseWeapone();
  Enlist(false);
  StopBalance();
}

void Ragdoll::UpdateCount() {
  const auto limbs = GetAllInTree<body::Limb>(engine::Search::kAll);
  // Limbs on their way out can still be in the tree, so each is asked whether it is doomed. A tree
  // without limbs passes the test too.
  if (std::ranges::all_of(limbs, [](const auto& limb) { return limb->IsDoomed(); })) object().Destroy();
}

Ref<Ragdoll> Ragdoll::GetEnemy() const {
  const auto hud = controls::Hud::Current();
  if (!isAlive || !ragdollHead || !hud) return nullptr;
  // The ragdoll must leave itself out, as its own distance of 0 would beat all others. A headless
  // candidate has no place to measure and is skipped.
  return Nearest(hud->currentCharacter, ragdollHead->Position(), attackRange,
                 [this](const Ragdoll& other) { return &other != this && other.isAlive ? other.Head() : nullptr; });
}

Ref<RagdollWeapone> Ragdoll::GetWeapone() const { return NearestFreeWeapon(*this, true); }

bool Ragdoll::TryGetWeapone(Ref<RagdollWeapone>& wp) const {
  wp = NearestFreeWeapon(*this, false);
  return wp != nullptr;
}

bool Ragdoll::TakeNearestWeapon() {
  Ref<RagdollWeapone> weapon;
  // The head is read only after a successful search, which proves that it is there. The search
  // stops at `attackRange`, so the smaller of the two ranges decides.
  if (!TryGetWeapone(weapon) || Distance(weapon->Position(), ragdollHead->Position()) >= weaponePickRange) return false;
  weapon->ApplyToRagdoll(*this);
  return true;
}

}  // namespace fighters
