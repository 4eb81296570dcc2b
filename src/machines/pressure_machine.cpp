/*
 * Moves a plate between two marker objects in a cycle started by a click, with a sound if the
 * object has one.
 */
#include "machines/pressure_machine.h"

#include "controls/item_bar.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "machines/stroke.h"

using namespace engine;

namespace machines {

constexpr float kLoweringSeconds = 4;

void PressureMachine::Describe(Class<PressureMachine>& c) {
  c.Base<HintedMachine>()
      .Field("rb", &PressureMachine::rb)
      .Field("startPos", &PressureMachine::startPos)
      .Field("endPos", &PressureMachine::endPos)
      .Readout("isActive", &PressureMachine::isActive)
      .Operation("Active", &PressureMachine::Active);
}

void PressureMachine::Active() {
  controls::ClearSelectedItem();
  // A click during a cycle still clears the selected item, but neither restarts the plate nor
  // retires the hint.
  if (isActive()) return;
  cycle_ = Run(Process());
  if (const auto sound = Get<AudioSource>()) sound->Play();
  RetireHint();
}

Routine PressureMachine::Process() {
  // The pace is a constant 1 / 4 = 0.25. The markers are read at each placement, so the stroke
  // follows them if they move; a share of 0.5 is halfway.
  return Perform({
      .pace = [](float /*elapsed*/) { return 1 / kLoweringSeconds; },
      .place = [this](float share) { rb->MovePosition(Lerp(startPos->Position(), endPos->Position(), share)); },
  });
}

}  // namespace machines
