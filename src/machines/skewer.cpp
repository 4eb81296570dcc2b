/*
 * Moves two arms between start and end markers in repeated strokes while the trap room it extends
 * is active. Activation starts a routine that gives its callbacks to Perform, and the routine's
 * handle keeps the room from becoming active again until that routine has ended.
 */
#include "machines/skewer.h"

#include "controls/sandbox_sounds.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "machines/stroke.h"

using namespace engine;

namespace machines {

constexpr float kOpenSeconds = 2;

void Skewer::Describe(Class<Skewer>& c) {
  c.Base<TrapRoom>()
      .Field("leftArm", &Skewer::leftArm)
      .Field("rightArm", &Skewer::rightArm)
      .Field("leftStart", &Skewer::leftStart)
      .Field("leftEnd", &Skewer::leftEnd)
      .Field("rightStart", &Skewer::rightStart)
      .Field("rightEnd", &Skewer::rightEnd)
      .Field("slashSound", &Skewer::slashSound)
      .Field("curve", &Skewer::curve)
      .Field("speed", &Skewer::speed);
}

void Skewer::OnActiveChanged() {
  if (isActive) slashing = Run(Process());
}

Routine Skewer::Process() {
  const Stroke stroke{
      .pace = [this](float elapsed) { return speed * curve.Evaluate(elapsed); },
      .place = [this](float share) { PlaceArms(share); },
      .arrived = [this] { controls::PlayFXSound(slashSound); },
  };
  // The flag is tested between strokes, so a stroke under way still brings the arms back after the
  // room empties.
  while (isActive) {
    co_await Perform(stroke);
    co_await Seconds(kOpenSeconds);
  }
}

void Skewer::PlaceArms(float share) {
  leftArm->MovePosition(Lerp(leftStart->Position(), leftEnd->Position(), share));
  rightArm->MovePosition(Lerp(rightStart->Position(), rightEnd->Position(), share));
}

}  // namespace machines
