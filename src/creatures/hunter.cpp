/*
 * Steers a creature at one target through its rigid body and starts the clip that fits. A frame
 * runs HasTarget, then KeepsTarget, then a step such as Charge or Fly. KeepsTarget dereferences
 * the target, so HasTarget must have said yes first, and the distance it stores decides between
 * running and attacking.
 */
#include "creatures/hunter.h"

using namespace engine;

namespace creatures {
namespace {
/// From where chargers and flyers attack.
constexpr float kAttackDistance = 3;
constexpr float kGallopTimeScale = 2;
constexpr float kFlightTimeScale = 1.5F;
}  // namespace

void Hunter::SetAnim(const std::string& clip, const std::string& name, float timeScale) {
  if (currentAnim == name) return;
  SkeletonAnimation->Play(clip, true, timeScale);
  currentAnim = name;
}

bool Hunter::HasTarget() {
  if (currentTarget) return true;
  currentTarget = PickTarget();
  return false;
}

bool Hunter::KeepsTarget() {
  distance = Distance(rb->Position(), currentTarget->Position());
  if (distance > lockRange) currentTarget = nullptr;
  return currentTarget != nullptr;
}

int Hunter::SideOfTarget() const {
  if (!currentTarget) return 0;
  return rb->Position().x > currentTarget->Position().x ? -1 : 1;
}

// At speed 600 and a frame of 0.02 seconds this gives 12.
float Hunter::Pace() const { return speed * FrameTime(); }

void Hunter::Turn() { rb->object().SetLocalScale({GetMoveDiretion(), 1}); }

void Hunter::Walk() { rb->SetVelocity({static_cast<float>(SideOfTarget()) * Pace(), 0}); }

void Hunter::Charge(float attackTimeScale) {
  Turn();
  Walk();
  if (distance < kAttackDistance) {
    SetAnim(AttackAnim, "Attack", attackTimeScale);
  } else {
    SetAnim(RunAnim, "Run", kGallopTimeScale);
  }
}

void Hunter::FaceTarget(float size) {
  // The angle already points the nose, so the mirroring goes on y: a flyer heading left has turned
  // half round and would hang upside down. At size 2 its scale is then {2, -2}.
  rb->object().SetLocalScale(Vec2{1, GetMoveDiretion()} * size);
  rb->object().SetAngle((currentTarget->Position() - rb->Position()).Angle());
}

void Hunter::MoveAhead(float unitsPerSecond) { rb->SetVelocity(rb->object().Right() * unitsPerSecond); }

void Hunter::Fly(float unitsPerSecond, float idleTimeScale) {
  if (!HasTarget()) return rb->SetFreezeAll(true);
  if (!KeepsTarget()) {
    rb->SetKinematic(false);
    return SetAnim(IdleAnim, "Idle", idleTimeScale);
  }
  // Replaces the full freeze of the hover, which would otherwise hold it in place.
  rb->SetFreezes(false, false, true);
  rb->SetKinematic(true);
  FaceTarget();
  MoveAhead(unitsPerSecond);
  if (distance < kAttackDistance) {
    SetAnim(AttackAnim, "Attack", kFlightTimeScale);
  } else {
    SetAnim(RunAnim, "Run", kFlightTimeScale);
  }
}

void Hunter::Petrify() {
  // Played directly, since SetAnim would return early if "Run" were already current, and the clip
  // would go on moving.
  SkeletonAnimation->Play(RunAnim, false, 0);
  rb->SetFreezeAll(true);
  bodyCol->SetEnabled(false);
}

}  // namespace creatures
