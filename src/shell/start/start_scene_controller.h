#pragma once

#include <optional>
#include <vector>

#include "core/singleton.h"
#include "services/store.h"

namespace engine::ui {
class ScrollView;
}

class ButtonClick;
class ChoiseDateOfBirth;

/// The start screen: the mode list and the panels round it.
class StartSceneController : public Singleton<StartSceneController> {
 public:
  static void Describe(engine::Class<StartSceneController>& c);
  void OnEnable() override;
  void OnStart() override;

  /// 0 is Zendra, 1 Kelmar and 2 Plovik.
  void SelectMode(int index);
  /// Asks for the year of birth, then loads the chosen mode.
  void PlaySanbox();
  /// Loads a scene that is no sandbox, without the prompt.
  void OpenScene(int index);

  void SettingClicked() { settingPanel->SetActive(true); }
  void RateUsClick() { ratePanel->SetActive(true); }
  void ExitClicked() { exitDialogPanel->SetActive(true); }
  void ShowPopupDaily() { popupDaily->SetActive(true); }
  void QuitGame();
  /// Roll the cards that way, to the end of the list and to its beginning.
  void RollLeft();
  void RollRight();
  void CheckForUpdate();

  engine::Ref<engine::Object> exitDialogPanel;
  engine::Ref<engine::Object> settingPanel;
  engine::Ref<engine::Object> ratePanel;
  engine::Ref<engine::Object> rightPanel;
  engine::Ref<engine::Object> popupDaily;
  engine::Ref<engine::Object> StartPanel;
  engine::Ref<ButtonClick> rateUsButton;
  engine::Ref<ButtonClick> settingButton;
  engine::Ref<ChoiseDateOfBirth> choiseDateofBirth;
  std::optional<services::UpdateInfo> appUpdateInfoResult;

 private:
  void StartMode();

  std::vector<engine::Ref<ButtonClick>> selectModeButtons;
  int mode = 0;
  engine::Ref<engine::ui::ScrollView> Scrollbar;
};
