/*
 * Moves a bee in short flights, some of which end in a sting. BeeIdle counts the time between
 * flights and then starts one, at a limb in range or else to a random point. Both kinds pass
 * through MoveToPosition, which refuses while isBusy is set, and the flight looks at isAttack on
 * arrival to see whether to sting.
 */
#include "creatures/plovik/bee_controller.h"

#include "body/plovik/body_path.h"
#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {
namespace {
constexpr int kMostDraws = 30;
constexpr float kClearance = 0.3F;
constexpr float kFlightSeconds = 0.8F;
constexpr float kStingSeconds = 0.5F;
}  // namespace

void BeeController::Describe(Class<BeeController>& c) {
  c.Base<AnimalController>().Field("changePositionDuration", &BeeController::changePositionDuration);
}

std::shared_ptr<AnimalState> BeeController::FirstState() const { return std::make_shared<BeeIdle>(); }

Vec2 BeeController::GetRandomPos() const {
  const float reach = attackRange / 2;
  // The limit on draws ends the search where there is hardly any free room.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const Vec2 point = Position() + Vec2{RandomFloat(-reach, reach), RandomFloat(-reach, reach)};
    if (!OverlapCircle(point, kClearance)) return point;
  }
  return Position();
}

void BeeController::BeeAttack(BodyPath& limb) {
  currentTarget = &limb;
  isAttack = true;
  if (const auto skin = limb.Get<Collider>()) MoveToPosition(skin->ClosestPoint(Position()));
}

void BeeController::MoveToPosition(Vec2 point) {
  // Stopping a flight halfway would leave it busy for good.
  if (isBusy) return;
  StopRoutines();
  Run(MoveRbPosition(point));
}

void BeeController::UpdateCharacterDirection(Vec2 point) {
  object().SetLocalScale({point.x < Position().x ? 1 : -1, object().LocalScale().y});
}

Routine BeeController::MoveRbPosition(Vec2 goal) {
  isBusy = true;
  UpdateCharacterDirection(goal);
  for (float time = 0; time < kFlightSeconds; time += FrameTime()) {
    // Starts from the current position each frame, so it closes a growing share of what is left:
    // at 0.5 seconds, with 2 units to go, it moves 1.
    rb->MovePosition(Lerp(Position(), goal, time));
    co_await NextFrame();
  }
  isBusy = false;
  if (!isAttack) co_return;
  m_animator->SetTrigger("attack");
  co_await Seconds(kStingSeconds);
  MoveToPosition(GetRandomPos());
  // The flight away reads this flag when it arrives, frames later, so clearing it here makes that
  // flight end without a sting.
  isAttack = false;
  Sting();
}

void BeeController::Sting() {
  // The limb may have gone during the wait before the sting.
  const auto skin = currentTarget ? currentTarget->Get<Collider>() : nullptr;
  if (!skin) return;
  // Measured before the bee is moved onto the limb, while it still gives the spot on the side it
  // came from.
  const Vec2 point = skin->ClosestPoint(Position());
  object().SetPosition(currentTarget->Position());
  currentTarget->State().AnimalAttack(damage, point, currentTarget->Position());
}

void BeeController::Dead() {
  rb->SetGravityScale(1);
  AnimalController::Dead();
}

void BeeIdle::UpdateState(AnimalController& animal) {
  auto& bee = static_cast<BeeController&>(animal);
  if (bee.isBusy) return;
  delta += FrameTime();
  const auto limb = bee.GetTarget();
  // The time carries over when a limb appears: with the defaults of 2 and 5 seconds, a bee that
  // has waited 3 darts at once.
  if (delta <= (limb ? bee.attackDuration : bee.changePositionDuration)) return;
  delta = 0;
  if (limb) {
    bee.BeeAttack(*limb);
  } else {
    bee.MoveToPosition(bee.GetRandomPos());
  }
}

}  // namespace Plovik
