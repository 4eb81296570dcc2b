/*
 * Runs the backdrop picker. Opening and closing go through the main action: the toggle and Hide
 * only announce an action, and OnChangeMainAction sets the panel and the toggle's look from it, so
 * they follow when some other tool takes over as well. A choice swaps the sprite at once and is
 * not saved.
 */
#include "gridsandbox/screens/choise_background_module.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "gridsandbox/main_action_controller.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "gridsandbox/ui_selected_buttton.h"

namespace {
/// The buttons that `Select0` to `Select3` are bound to.
constexpr size_t kBound = 4;
}  // namespace

void ChoiseBackgroundModule::Describe(engine::Class<ChoiseBackgroundModule>& c) {
  c.Field("backgrounds", &ChoiseBackgroundModule::backgrounds, engine::AtLeast{kBound, "selectedButttons"})
      .Field("bgRenderer", &ChoiseBackgroundModule::bgRenderer)
      .Field("selectedButttons", &ChoiseBackgroundModule::selectedButttons, engine::AtLeast{kBound})
      .Field("choiseBGButton", &ChoiseBackgroundModule::choiseBGButton)
      .Field("choiseBgPanel", &ChoiseBackgroundModule::choiseBgPanel)
      .Operation("ChoiseBG", &ChoiseBackgroundModule::ChoiseBG);
}

void ChoiseBackgroundModule::OnStart() {
  using Self = ChoiseBackgroundModule;
  size_t button = 0;
  // The order of this list pairs each handler with the button at the same index, so Select2
  // belongs to the third button.
  for (const auto select : {&Self::Select0, &Self::Select1, &Self::Select2, &Self::Select3}) {
    selectedButttons.at(button++)->SetupButton([this, select] { (this->*select)(); });
  }
  choiseBGButton->SetupButton([this] { ChoiseBgOpen(); });
  MainActionController::Instance()->ChangeAction.Add(this, &Self::OnChangeMainAction);
  ChoiseBG(0);
}

void ChoiseBackgroundModule::ChoiseBG(int index) {
  // An index out of range throws here, before the highlight of any button has changed.
  bgRenderer->sprite = backgrounds.at(index);
  for (int each = 0; each < std::ssize(selectedButttons); ++each) selectedButttons[each]->ShowSelected(each == index);
}

void ChoiseBackgroundModule::ChoiseBgOpen() {
  // The panel's own state tells which way to toggle, so no separate flag has to be kept in step.
  if (choiseBgPanel->IsActiveSelf()) {
    Hide();
    return;
  }
  // The announcement opens the panel through OnChangeMainAction; the select bar is told
  // afterwards.
  MainActionController::Instance()->ChangeMainAction(ACTION::ChoiseBG);
  SelectBarController::Instance()->ShowChoseBackGround();
}

void ChoiseBackgroundModule::Hide() { MainActionController::Instance()->ChangeMainAction(ACTION::None); }

void ChoiseBackgroundModule::OnChangeMainAction(ACTION action) {
  const bool open = action == ACTION::ChoiseBG;
  choiseBgPanel->SetActive(open);
  choiseBGButton->ShowSelected(open);
}
