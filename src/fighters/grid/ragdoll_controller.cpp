/*
 * Runs a grid walker from its placement to its death. While it lives, a frame follows the water,
 * checks the torso now and then, and pushes one foot if `canMove` allows. Loss of balance,
 * freezing and turning into a skeleton clear `canMove`, and `Dead` also clears `isalive`, which
 * ends the frame work. Limbs are reached through `totalPaths`, whose emptying removes the walker.
 */
#include "fighters/grid/ragdoll_controller.h"

#include "body/grid/body_path.h"
#include "core/water.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "fighters/rig.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/spawn_item_controller.h"

using namespace engine;

namespace {

constexpr size_t kLowerTorso = 2;
constexpr float kTorsoCheckSeconds = 1;
constexpr float kShockSeconds = 0.5F;
constexpr float kCorpseSeconds = 5;

void ForEachLimb(const std::vector<Ref<BodyPath>>& limbs, void (BodyPath::*action)()) {
  for (const auto& limb : limbs) {
    if (limb) ((*limb).*action)();
  }
}

}  // namespace

void RagdollController::Describe(Class<RagdollController>& c) {
  using Self = RagdollController;
  c.Base<ItemController>()
      .Field("totalPaths", &Self::totalPaths)
      .Field("bodys", &Self::bodys)
      .Field("characterIndex", &Self::characterIndex)
      .Field("isalive", &Self::isalive)
      .Field("canMove", &Self::canMove)
      .Field("moveLeft", &Self::moveLeft)
      .Field("leftFoot", &Self::leftFoot)
      .Field("rightFoot", &Self::rightFoot)
      .Field("leftFoots", &Self::leftFoots)
      .Field("rightFoots", &Self::rightFoots)
      .Field("facingSprites", &Self::facingSprites)
      .Field("minForce", &Self::minForce)
      .Field("maxForce", &Self::maxForce)
      .Field("ForceDefaut", &Self::ForceDefaut)
      .Field("_forceInWater", &Self::_forceInWater)
      .Field("currentForce", &Self::currentForce)
      .Field("moveStep", &Self::moveStep)
      .Operation("ChangeMove", &Self::ChangeMove)
      .Operation("EnableRagdoll", &Self::EnableRagdoll)
      .Operation("DisableRagdoll", &Self::DisableRagdoll)
      .Operation("AddPath", &Self::AddPath)
      .Operation("ElectricShock", &Self::ElectricShock)
      .Operation("Dead", &Self::Dead);
}

// Draws 0 or 1, so both directions are equally likely. The pictures are turned later, on
// placement.
void RagdollController::OnWake() { moveLeft = RandomInt(0, 2) == 0; }

void RagdollController::Initialization() {
  ItemController::Initialization();
  fighters::IgnoreOwnCollisions(object());
  currentForce = ForceDefaut;
}

void RagdollController::PlacementCompleted() {
  ItemController::PlacementCompleted();
  canMove = true;
  FaceAhead();
  // A walker placed while editing waits for `HandleOnGameStarted` to enable it.
  if (!GameManager::IsEditing()) EnableRagdoll();
}

void RagdollController::HandleOnGameStarted() {
  ItemController::HandleOnGameStarted();
  EnableRagdoll();
}

void RagdollController::SetSimulated(bool simulated) {
  // Both are switched together: forces and gravity do not move a kinematic body, and with its
  // colliders off nothing bumps into it.
  for (const auto& collider : GetAllInTree<Collider>()) collider->SetEnabled(simulated);
  for (const auto& limb : GetAllInTree<RigidBody>()) limb->SetKinematic(!simulated);
}

void RagdollController::OnFrame() {
  if (!isalive) return;
  CheckInWater();
  // Comes before the step because it can end in `Dead`, which stops the walking.
  CheckTorso();
  if (canMove) Move();
}

void RagdollController::CheckInWater() {
  // The lower torso stands for the whole body, so a foot in the water changes nothing. A list of
  // fewer than three entries has no such part and is passed over.
  if (bodys.size() > kLowerTorso) FollowWaterAt(bodys[kLowerTorso]);
}

void RagdollController::FollowWaterAt(const Component* probe) {
  // Goes on just when the probe has crossed the surface, so limbs are told once per crossing and
  // not in each frame.
  if (probe == nullptr || core::IsInsideWater(probe->Position()) == isWaterEnter) return;
  isWaterEnter = !isWaterEnter;
  ForEachLimb(totalPaths, isWaterEnter ? &BodyPath::EnterWater : &BodyPath::ExitWater);
  currentForce = isWaterEnter ? _forceInWater : ForceDefaut;
}

void RagdollController::CheckTorso() {
  timeCheckBreak += FrameTime();
  // The joints are looked at about once a second, so a break can go unnoticed for that long.
  if (timeCheckBreak <= kTorsoCheckSeconds) return;
  timeCheckBreak = 0;
  if (!fighters::IsWhole(bodys)) Dead();
}

void RagdollController::Move() {
  delta += FrameTime();
  if (delta >= moveStep) {
    changeFoot = !changeFoot;
    // The frame that changes feet gives no push. In the frames between, the same foot is pushed
    // again and again, and a broken leg still takes its turn without a push, so the walker limps.
    delta = 0;
  } else if (fighters::IsWhole(changeFoot ? leftFoots : rightFoots)) {
    PushAhead(changeFoot ? leftFoot : rightFoot, minForce);
  }
}

void RagdollController::ChangeMove() {
  moveLeft = !moveLeft;
  // A dead walker's pictures stay as they were, although its direction still flips.
  if (isalive) FaceAhead();
}

void RagdollController::FaceAhead() {
  for (const auto& picture : facingSprites) {
    if (picture) picture->flipX = moveLeft;
  }
}

void RagdollController::PushAhead(RigidBody* pushed, float factor) const {
  if (pushed != nullptr) pushed->AddForce((moveLeft ? kLeft : kRight) * Strength(factor));
}

void RagdollController::StopBalance() {
  // `std::exchange` sets the flag and returns its old value, so further calls leave the motors
  // alone until `RevoverBalance` clears it.
  if (std::exchange(IsStopBalance, true)) return;
  canMove = false;
  fighters::StopMotors(object());
}

void RagdollController::RevoverBalance() {
  if (!isalive) return;
  fighters::PlayMotors(object());
  IsStopBalance = false;
  canMove = true;
}

void RagdollController::ElectricShock() {
  if (!std::exchange(isShock, true)) Run(Stiffen());
}

Routine RagdollController::Stiffen() {
  // The limbs are listed before the wait, so those that were frozen are the ones released, even if
  // the tree or `totalPaths` changes in that half second.
  const std::vector<Ref<BodyPath>> limbs = GetAllInTree<BodyPath>();
  ForEachLimb(limbs, &BodyPath::FreezeeBodyPath);
  co_await Seconds(kShockSeconds);
  ForEachLimb(limbs, &BodyPath::UnFreezeeBodyPath);
}

void RagdollController::Freeze() {
  ForEachLimb(totalPaths, &BodyPath::FreezeeBodyPath);
  canMove = false;
}

void RagdollController::SkeletonBody() {
  if (std::exchange(isSkeleton, true)) return;
  ForEachLimb(totalPaths, &BodyPath::SkeletonBody);
  canMove = false;
}

void RagdollController::Dead() {
  // Lets the first call through and no later one. With the flag cleared, `RevoverBalance` refuses
  // to act, so the corpse stays limp.
  if (!std::exchange(isalive, false)) return;
  StopBalance();
  if (SpawnItemController::Exists())
    SpawnItemController::Instance()->ForgetCharacter(GetInParents<ItemSceneController>());
  // When `RemovePlacedItem` returns false, the object is destroyed directly after the same 5
  // seconds.
  if (!grid::RemovePlacedItem(*this, kCorpseSeconds)) object().Destroy(kCorpseSeconds);
}

// The first entry counts as the head, so the order of `totalPaths` matters.
Ref<BodyPath> RagdollController::GetHeadPath() const { return totalPaths.empty() ? nullptr : totalPaths.front(); }

// Appends without clearing, so limbs already in the list are entered twice.
void RagdollController::AddPath() { std::ranges::copy(GetAllInTree<BodyPath>(), std::back_inserter(totalPaths)); }

void RagdollController::UpdatePath(BodyPath* path) {
  // Drops every entry for this limb, repeated ones included, so that the list can become empty.
  std::erase_if(totalPaths, [path](const Ref<BodyPath>& limb) { return limb == path; });
  if (totalPaths.empty()) grid::RemovePlacedItem(*this);
}
