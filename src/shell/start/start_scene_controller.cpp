/*
 * Runs the start screen: its buttons open panels or pick a mode, and a picked mode reaches its
 * scene in steps. SelectMode notes the index, PlaySanbox opens the birth-year prompt, and the
 * prompt's confirm calls StartMode, which reports the mode and loads its scene. Enabling the
 * screen also clears the ads' CanShowInter flag, and an update query may run beside all this.
 */
#include "shell/start/start_scene_controller.h"

#include "engine/runtime.h"
#include "engine/scene/describe.h"
#include "engine/ui/scroll_view.h"
#include "gridsandbox/button_click.h"
#include "services/services.h"
#include "shell/ads/ads_intergration.h"
#include "shell/analytics_front_end.h"
#include "shell/loadscene_controller.h"
#include "shell/start/choise_date_of_birth.h"

using namespace engine;

namespace {
// Indexed by `mode`, so the order has to match that of the mode scenes, which are numbered from 1.
constexpr std::array kModeNames = {"Zendra", "Kelmar", "Plovik"};
}

void StartSceneController::Describe(Class<StartSceneController>& c) {
  using Self = StartSceneController;
  c.Field("exitDialogPanel", &Self::exitDialogPanel)
      .Field("settingPanel", &Self::settingPanel)
      .Field("ratePanel", &Self::ratePanel)
      .Field("rightPanel", &Self::rightPanel)
      .Field("popupDaily", &Self::popupDaily)
      .Field("StartPanel", &Self::StartPanel)
      .Field("rateUsButton", &Self::rateUsButton)
      .Field("settingButton", &Self::settingButton)
      .Field("choiseDateofBirth", &Self::choiseDateofBirth)
      .Field("selectModeButtons", &Self::selectModeButtons)
      .Field("mode", &Self::mode)
      .Field("Scrollbar", &Self::Scrollbar)
      .Operation("SelectMode", &Self::SelectMode)
      .Operation("PlaySanbox", &Self::PlaySanbox)
      .Operation("OpenScene", &Self::OpenScene)
      .Operation("SettingClicked", &Self::SettingClicked)
      .Operation("RateUsClick", &Self::RateUsClick)
      .Operation("ExitClicked", &Self::ExitClicked)
      .Operation("ShowPopupDaily", &Self::ShowPopupDaily)
      .Operation("QuitGame", &Self::QuitGame)
      .Operation("RollLeft", &Self::RollLeft)
      .Operation("RollRight", &Self::RollRight)
      .Operation("CheckForUpdate", &Self::CheckForUpdate);
}

void StartSceneController::OnEnable() {
  rightPanel->SetActive(true);
  StartPanel->SetActive(true);
  if (const auto ads = AdsIntergration::Instance()) ads->CanShowInter = false;
}

void StartSceneController::OnStart() {
  rateUsButton->SetupButton([this] { RateUsClick(); });
  settingButton->SetupButton([this] { SettingClicked(); });
  for (int index = 0; const auto& button : selectModeButtons) {
    // The init capture copies the index, so each button keeps its own: the first sends 0, the next
    // 1.
    button->SetupButton([this, chosen = index++] { SelectMode(chosen); });
  }
  RollRight();  // The cards are centred, and may not all fit.
  if (!services::Get().settings.storeAddress.empty()) CheckForUpdate();
}

void StartSceneController::SelectMode(int index) {
  mode = index;
  PlaySanbox();
}

void StartSceneController::PlaySanbox() {
  // The mode is read when the prompt confirms, not here, so the last one picked before that
  // counts.
  choiseDateofBirth->Show([this] { StartMode(); });
  shell::ShowBanner();
  rightPanel->SetActive(false);
}

void StartSceneController::StartMode() {
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->StartMode(kModeNames.at(mode));
  // Scene 0 is the start scene, so mode 2 loads scene 3.
  OpenScene(mode + 1);
}

void StartSceneController::OpenScene(int index) { LoadsceneController::Instance()->LoadScene(index); }
void StartSceneController::QuitGame() { Quit(); }
void StartSceneController::RollLeft() { Scrollbar->SetNormalizedPosition({1, 0}); }
void StartSceneController::RollRight() { Scrollbar->SetNormalizedPosition({0, 0}); }

void StartSceneController::CheckForUpdate() {
  // The answer may arrive after this screen is gone, hence the reference that is tested first. An
  // empty answer leaves the earlier result in place.
  services::Get().store->QueryUpdate([self = Ref(this)](std::optional<services::UpdateInfo> info) {
    if (!self || !info) return;
    self->appUpdateInfoResult = info;
    LogInfo(info->updateAvailable ? "ShowUpdatePopup" : "KhongUpdate");
  });
}
