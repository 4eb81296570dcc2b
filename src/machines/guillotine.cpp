/*
 * Runs one blade stroke for a press. Slash starts the Process routine, which takes its timing from
 * slashCurve and places the blade between idlePos and endPos, while the handle in slash marks a
 * stroke in progress.
 */
#include "machines/guillotine.h"

#include "controls/item_bar.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "machines/stroke.h"

using namespace engine;

namespace machines {

void GuillotineMachineController::Describe(Class<GuillotineMachineController>& c) {
  c.Base<HintedMachine>()
      .Field("slasherRb", &GuillotineMachineController::slasherRb)
      .Field("idlePos", &GuillotineMachineController::idlePos)
      .Field("endPos", &GuillotineMachineController::endPos)
      .Field("slashCurve", &GuillotineMachineController::slashCurve)
      .Operation("Slash", &GuillotineMachineController::Slash);
}

void GuillotineMachineController::OnWake() {
  HintedMachine::OnWake();
  // The stroke alone places the blade, through MovePosition, so forces and gravity must not move
  // it.
  slasherRb->SetKinematic(true);
}

void GuillotineMachineController::Slash() {
  // A press during a stroke is dropped, not queued.
  if (slash.IsRunning()) return;
  controls::ClearSelectedItem();
  slash = Run(Process());
  if (const auto sound = Get<AudioSource>()) sound->Play();
  if (guide->IsActive()) RetireHint();
}

Routine GuillotineMachineController::Process() {
  // The curve gives a share per frame, so the division turns it into a share per second.
  return Perform({
      .pace = [this](float elapsed) { return slashCurve.Evaluate(elapsed) / kFrameSeconds; },
      .place = [this](float share) { slasherRb->MovePosition(Lerp(idlePos->Position(), endPos->Position(), share)); },
  });
}

}  // namespace machines
