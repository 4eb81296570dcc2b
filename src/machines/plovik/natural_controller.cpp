/*
 * Ties the shared natural powers to the sandbox's action modes. The mode controller's event sets
 * the active flag, and leaving the mode hides the panel and clears the chosen power. Touches and
 * clicks go through the base class first, then get this scene's own handling of fire and of the
 * camera.
 */
#include "machines/plovik/natural_controller.h"

#include "controls/grab_tool.h"
#include "controls/plovik/rope_controller.h"
#include "controls/touch_dispatcher.h"
#include "engine/scene/describe.h"

using namespace engine;
using controls::TouchDispatcher;

namespace Plovik {

constexpr float kKindlingSeconds = 0.1F;

void NaturalController::Describe(Class<NaturalController>& c) {
  c.Base<NaturalPowers>().Field("naturalSelectButton", &NaturalController::naturalSelectButton);
}

void NaturalController::OnStart() {
  NaturalPowers::OnStart();
  MainActionController::Instance()->ChangeAction.Add(this, &NaturalController::ChangeAction);
}

void NaturalController::ChangeAction(ACTION action) {
  IsActiveBehavior = action == ACTION::Natural;
  IsActiveBehavior ? OnSelect() : OnUnSelect();
}

void NaturalController::OnSelect() { LogInfo("OnSelect Narural"); }

void NaturalController::OnUnSelect() {
  hidePanel();
  ClearNatural();
}

void NaturalController::panelChange() {
  MainActionController::Instance()->ChangeMainAction(ACTION::Natural);
  NaturalPowers::panelChange();
}

void NaturalController::ShowPanel() {
  NaturalPowers::ShowPanel();
  RopeController::Instance()->hidePanel();
}

void NaturalController::ClearOtherTools() { RopeController::Instance()->ClearRope(); }

void NaturalController::OnTouchDownOne(Vec2 pos) {
  NaturalPowers::OnTouchDownOne(pos);
  // Runs after the base has handled the touch. Touches that land on the UI light nothing.
  if (currentNature != Natural::Fire || TouchDispatcher::Current()->lastClickOnUI) return;
  if (!controls::GrabTool::Current()->holding)
    currentSingleFire = Instantiate(firePrefap, TouchDispatcher::GetWorldPos(pos));
}

void NaturalController::FireUpdater(Hold hold) {
  // Up to 0.1 seconds the hold is treated as absent, so a tap keeps its single puff. At 0.15
  // seconds the hold stands, the puff is destroyed and the looping fire takes over.
  if (holdUration <= kKindlingSeconds) hold.reset();
  if (hold && currentSingleFire) currentSingleFire->Destroy();
  KeepLoop(hold, firePrefapLoop, currentFireLoop);
}

void NaturalController::OnSingleClick(Vec2 pos) {
  if (!IsActiveBehavior) return;
  NaturalPowers::OnSingleClick(pos);
  // Tested after the base call, which may have changed the power. A click on the world with no
  // power chosen hands the mode to the camera.
  if (currentNature == Natural::None && !TouchDispatcher::Current()->IsTouchOnUI()) {
    MainActionController::Instance()->ChangeMainAction(ACTION::CameraController);
  }
}

}  // namespace Plovik
