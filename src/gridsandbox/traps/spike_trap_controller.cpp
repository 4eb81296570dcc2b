/*
 * Moves a row of spikes out and back in one timed routine, and lets each spike hold and wound the
 * limbs that it meets. `SpikeTrapController` starts the thrust and `processing` blocks another
 * until it has ended. `SpikeTrapBody` holds a limb by raising its body's drag, and must give back
 * the old drag when the limb leaves or the spike is disabled.
 */
#include "gridsandbox/traps/spike_trap_controller.h"

#include "body/grid/body_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"

using namespace engine;

namespace {
constexpr float kHoldSeconds = 0.5F;
constexpr float kRetractSeconds = 0.25F;
constexpr float kRestSeconds = 1;
// Also the sign that a body is held: `SpikeTrapBody` compares the drag with exactly this value.
constexpr float kStuckDrag = 2000;
constexpr int kSpikeDamage = 20;
constexpr float kFlingForce = 5000;
}  // namespace

void SpikeTrapController::Describe(Class<SpikeTrapController>& c) {
  c.Base<MeleeAttackController>()
      .Field("currentLocaliation", &SpikeTrapController::currentLocaliation)
      .Field("processing", &SpikeTrapController::processing)
      .Field("start", &SpikeTrapController::start)
      .Field("end", &SpikeTrapController::end)
      .Field("allSpikes", &SpikeTrapController::allSpikes)
      .Field("slashTime", &SpikeTrapController::slashTime)
      .Field("curve", &SpikeTrapController::curve)
      .Field("thrustSound", &SpikeTrapController::thrustSound);
}

void SpikeTrapController::OnTriggerBegin(Collider& other) {
  if (other.Get<BodyPath>() && !processing && isRunning && health > 0) Active();
}

void SpikeTrapController::Active() {
  Run(Thrust());
  MeleeAttackController::Active();
}

Routine SpikeTrapController::Thrust() {
  processing = true;
  grid::PlayEffectSound(thrustSound);
  for (float t = 0; t < 1;) {
    // Advanced before the move, so the last step is made with `t` at 1 or a little over. With a
    // `slashTime` of 0.5 and frames of 0.02 seconds, `t` grows by 0.04 and the thrust takes about
    // 25 frames.
    t += FrameTime() / slashTime;
    MoveSpikes(curve.Evaluate(t));
    co_await NextFrame();
  }
  co_await Seconds(kHoldSeconds);
  for (float t = 0; t < 1;) {
    t += FrameTime() / kRetractSeconds;
    // Runs the share back from 1 to 0 evenly, without the curve.
    MoveSpikes(1 - t);
    co_await NextFrame();
  }
  // The spikes are in again, but `processing` stays set for this rest, so a limb can't set them
  // off yet.
  co_await Seconds(kRestSeconds);
  processing = false;
}

void SpikeTrapController::MoveSpikes(float share) {
  // From where the marks are now: the bay may still be moving the trap.
  const Vec2 line = Lerp(start->Position(), end->Position(), share);
  const bool sideways = currentLocaliation == localization::left || currentLocaliation == localization::right;
  for (const auto& spike : allSpikes) {
    // Only the coordinate along the thrust changes. Each spike keeps its other one, which
    // preserves the spacing of the row.
    spike->MovePosition(sideways ? Vec2(line.x, spike->Position().y) : Vec2(spike->Position().x, line.y));
  }
}

void SpikeTrapBody::Describe(Class<SpikeTrapBody>& c) {
  c.Field("controller", &SpikeTrapBody::controller).Field("isHit", &SpikeTrapBody::isHit);
}

// The nearest controller found here replaces whatever the field held.
void SpikeTrapBody::OnStart() { controller = GetInParents<ItemController>(); }

void SpikeTrapBody::OnTriggerBegin(Collider& other) {
  const auto limb = other.Get<BodyPath>();
  if (!limb || isHit || !controller || !controller->isRunning) return;
  isHit = true;
  // A limb that is on another spike already is that one's to set free.
  if (const auto body = other.Body(); body->Drag() != kStuckDrag) {
    // Saves the old drag before overwriting it. Were a held body saved too, 2000 would count as
    // its own drag and it would never come free.
    stuck_.emplace_back(body, body->Drag());
    body->SetDrag(kStuckDrag);
  }
  limb->currentState->AttackToBody(other.ClosestPoint(Position()), kDown, kSpikeDamage, controller->level);
}

void SpikeTrapBody::OnTriggerEnd(Collider& other) {
  const auto body = other.Get<RigidBody>();
  if (!body || !other.Get<BodyPath>()) return;
  // Done before the test of `isRunning`, so that a limb gets its drag back even from a trap that
  // has stopped. A body that isn't in the list was slowed by another spike, or not at all.
  if (const auto held = std::ranges::find(stuck_, body, &decltype(stuck_)::value_type::first); held != stuck_.end()) {
    body->SetDrag(held->second);
    stuck_.erase(held);
  }
  if (!controller || !controller->isRunning) return;
  body->AddForce(object().Up() * kFlingForce);
  isHit = false;
}

void SpikeTrapBody::Unstick() {
  // The list is emptied first and the bodies are freed from the copy. A body may be gone by now,
  // hence the test.
  for (const auto& [body, drag] : std::exchange(stuck_, {})) {
    if (body) body->SetDrag(drag);
  }
}
