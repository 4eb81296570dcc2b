/*
 * Ties the rope buttons to the room's main action. A click reaches SetRopeSelected, which
 * announces the Rope action when the kind is a new one; the announcement comes back through
 * ChangeAction, which turns the tool on. Another action takes the same path, turns the tool off
 * and clears the rope.
 */
#include "gridsandbox/ropes/rope_room_controller.h"

#include "engine/log.h"
#include "engine/scene/describe.h"

using namespace engine;

void CameraRoom::Describe(Class<CameraRoom>& c) {
  c.Field("minZoom", &CameraRoom::minZoom).Field("maxZoom", &CameraRoom::maxZoom);
}

void RopeRoomSelector::Describe(Class<RopeRoomSelector>& c) {
  c.Base<UISelectedButtton>().Field("rope", &RopeRoomSelector::rope);
}

void RopeRoomSelector::ButtonClicked() {
  UISelectedButtton::ButtonClicked();
  RopeRoomController::Instance()->SetRopeSelected(*this);
}

void RopeRoomController::Describe(Class<RopeRoomController>& c) {
  c.Base<RopeTool>()
      .Field("ropeButtons", &RopeRoomController::ropeButtons)
      .Field("cameraRoom", &RopeRoomController::cameraRoom)
      .Operation("OnUnSelect", &RopeRoomController::OnUnSelect);
}

void RopeRoomController::OnInitialize() {
  MainActionController::Instance()->ChangeAction.Add(this, &RopeRoomController::ChangeAction);
}

void RopeRoomController::SetRopeSelected(const RopeRoomSelector& button) {
  // Rope mode is entered before the kind is toggled. A second click on the chosen button skips
  // this, since it is about to unchoose the kind.
  if (button.rope != currentSelectedRope) MainActionController::Instance()->ChangeMainAction(ACTION::Rope);
  ToggleKind(button.rope);
}

void RopeRoomController::ChangeAction(ACTION action) {
  IsActiveBehavior = action == ACTION::Rope;
  IsActiveBehavior ? OnSelect() : ClearRope();
}

void RopeRoomController::OnSelect() { LogInfo("OnSelect Rope"); }

void RopeRoomController::ShowChosenKind() {
  for (const auto& button : ropeButtons) button->ShowSelected(button->rope == currentSelectedRope);
}

void RopeRoomController::LeaveRopeMode() { MainActionController::Instance()->ChangeMainAction(ACTION::None); }

// With the default zooms of 1 and 5 the fixed 4.6 lies at 3.6 / 4 = 0.9, so radii of 1 and 2 would
// give a reach of 1.9.
float RopeRoomController::Reach() const { return Lerp(minSelectRadius, maxSelectRadius, cameraRoom->currentZoom()); }
