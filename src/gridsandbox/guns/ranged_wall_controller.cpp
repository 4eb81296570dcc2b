/*
 * Runs the cycle of a mounted gun: wait for the bay, pick a target, turn the arm, fire by a timer.
 * `ItemController::OnFrame` drives `UpdateControlelr`, which does nothing until `isReady` is set.
 * Picking and dropping a target each use up a frame, so aiming starts on the frame after a pick.
 * The launch helpers serve the `Active` of the derived guns.
 */
#include "gridsandbox/guns/ranged_wall_controller.h"

#include "body/grid/body_path.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/guns/bullet.h"
#include "gridsandbox/item_heath_visible.h"
#include "gridsandbox/limb_search.h"
#include "gridsandbox/period.h"
#include "gridsandbox/range_circle.h"
#include "gridsandbox/slide_inside_base.h"

using namespace engine;

void RangedWallController::Describe(Class<RangedWallController>& c) {
  c.Base<ItemController>()
      .Field("attackDuration", &RangedWallController::attackDuration)
      .Field("armPoint", &RangedWallController::armPoint)
      .Field("currentTarget", &RangedWallController::currentTarget)
      .Field("attackRange", &RangedWallController::attackRange)
      .Field("isReady", &RangedWallController::isReady)
      .Field("spriteRange", &RangedWallController::spriteRange)
      .Operation("ResetRotation", &RangedWallController::ResetRotation);
}

void RangedWallController::Setup(const Localization& variant, int levelIndex, Vec2 point) {
  ItemController::Setup(variant, levelIndex, point);
  healVisible->Setup(health);
  deltaAttack = attackDuration;
}

// The base calls its shorter form by qualified name, so this never reaches the override above.
// That is why the bar is set up again here.
void RangedWallController::Setup(const Localization& variant, float range, int levelIndex, Vec2 point) {
  ItemController::Setup(variant, range, levelIndex, point);
  attackRange = range;
  healVisible->Setup(health);
  ShowRange();
}

void RangedWallController::PlacementCompleted() {
  ItemController::PlacementCompleted();
  // While editing, the bay stays as it is until `HandleOnGameStarted`.
  if (!GameManager::IsEditing()) ShowBay();
}

void RangedWallController::HandleOnGameStarted() {
  ItemController::HandleOnGameStarted();
  ShowBay();
}

// Without a bay among its parents the gun gets no `OnSlidOut` from here, and something else must
// set `isReady`, as `DragonToyontroller` does.
void RangedWallController::ShowBay() const {
  if (const auto bay = GetInParents<SlideInsideBase>()) bay->Show();
}

void RangedWallController::UpdateControlelr() {
  if (!isReady) return;
  if (!currentTarget) {
    currentTarget = GetTarget();
    return;
  }
  // By default, with a range of 10, a limb at 10 is kept and one at 10.1 is dropped; the next
  // frame looks for another.
  if (!KeepsTargetAt(Distance(Position(), currentTarget->Position()))) {
    currentTarget = nullptr;
    return;
  }
  Object& arm = AimingPart();
  const Vec2 aim = currentTarget->Position() - arm.Position();
  // Taking `std::abs` of the scale below keeps the arm mirrored while it points left. Without it
  // the sign would flip on each frame.
  arm.SetAngle(aim.Angle());
  // Mirrored when it points left, so that it is never upside down.
  arm.SetLocalScale({arm.LocalScale().x, std::abs(arm.LocalScale().y) * Sign(aim.x)});
  // Reached only with a target that was kept, so a gun without one spends no energy.
  if (grid::PeriodPassed(deltaAttack, attackDuration)) Active();
}

void RangedWallController::ShowRange() { grid::ScaleRangeCircle(spriteRange, attackRange); }

Ref<BodyPath> RangedWallController::GetTarget() const { return grid::LivingLimbFirst(Position(), attackRange); }

void RangedWallController::ResetRotation() { armPoint->SetLocalAngle(0); }

Ref<Object> RangedWallController::Launch(const Template& projectile, const Object& muzzle, float force) {
  const Ref<Object> shot = Instantiate(projectile, muzzle.Position(), muzzle.Angle());
  // The projectile's template must carry a `RigidBody`.
  shot->Get<RigidBody>()->AddForce(muzzle.Right() * force);
  return shot;
}

Ref<Object> RangedWallController::LaunchBullet(const Template& projectile, const Object& muzzle, float force) const {
  const Ref<Object> shot = Launch(projectile, muzzle, force);
  // Damage is drawn for each projectile, so bullets of one shot can differ.
  shot->Get<Bullet>()->Setup(GetRandomDamageInRange(), level);
  return shot;
}
