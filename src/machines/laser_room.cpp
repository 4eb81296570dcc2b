/*
 * Drives a cycle timed by deltaMove, which grows only while the room is active: 3 seconds of rest,
 * 3 of sliding, then a shot. The shot is a routine of its own that does not look at the room
 * again, so a charge once begun does not depend on the room staying active.
 */
#include "machines/laser_room.h"

#include "controls/plovik/item_bar_controller.h"
#include "controls/sandbox_sounds.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "machines/laser_cut.h"

using namespace engine;

namespace machines {

constexpr float kRestSeconds = 3;
constexpr float kCycleSeconds = 6;
constexpr float kChargeSeconds = 2;
constexpr float kGlowSeconds = 0.2F;

void LazerController::Describe(Class<LazerController>& c) {
  c.Base<TakeDamageBehavior>()
      .Field("room", &LazerController::room)
      .Field("startPos", &LazerController::startPos)
      .Field("endPos", &LazerController::endPos)
      .Field("speed", &LazerController::speed)
      .Field("slashSound", &LazerController::slashSound)
      .Field("shotPoint", &LazerController::shotPoint)
      .Field("lineRenderer", &LazerController::lineRenderer);
}

void LazerController::OnFrame() {
  if (!room->isActive) return;
  // The exchange tests the time before this frame but stores the time after it, so the clock also
  // runs during the rest.
  if (std::exchange(deltaMove, deltaMove + FrameTime()) <= kRestSeconds) return;
  t += FrameTime() / speed;
  Slide();
  if (deltaMove <= kCycleSeconds) return;
  // Clearing the clock starts the next rest. The 2 seconds of charge and 0.2 of glow fit inside
  // its 3, so the emitter stands still while it fires.
  deltaMove = 0;
  Run(Shot());
}

void LazerController::Slide() {
  // Folds t into a triangle wave: 0.5 gives 0.5, 1 gives the far end, 1.5 gives 0.5 again and 2 is
  // back at the start.
  const float thereAndBack = 1 - std::abs(std::fmod(t, 2.0F) - 1);
  object().SetPosition(Lerp(startPos->Position(), endPos->Position(), thereAndBack));
}

Routine LazerController::Shot() {
  co_await Seconds(kChargeSeconds);
  for (const RayHit& hit : RaycastAll(shotPoint->Position(), shotPoint->Facing())) {
    lineRenderer->points = {shotPoint->Position(), hit.point};
    LaserCut(*this, hit, shotPoint->Facing(), hit.normal, damage);
  }
  lineRenderer->SetEnabled(true);
  controls::PlayFXSound(slashSound);
  co_await Seconds(kGlowSeconds);
  lineRenderer->SetEnabled(false);
}

}  // namespace machines

namespace Plovik {

constexpr const char* kEmitterId = "Plovik.LazerController";

void LazerController::OnWake() {
  machines::LazerController::OnWake();
  ItemBarController::AddItem(kEmitterId, 1);
}

// Takes back the count that OnWake added, to keep the item total balanced.
void LazerController::OnDestroy() { ItemBarController::AddItem(kEmitterId, -1); }

}  // namespace Plovik
