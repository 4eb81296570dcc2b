/*
 * Wires the home and upgrade buttons and keeps the gold label in step with GameManager. Gold
 * changes arrive through its OnUserGoldUpdated event, while the buttons lead to a scene load or to
 * the upgrade panel and its main action.
 */
#include "gridsandbox/screens/scene_controller.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "gridsandbox/button_click.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/main_action_controller.h"
#include "shell/loadscene_controller.h"

void SceneController::Describe(engine::Class<SceneController>& c) {
  c.Field("homebutton", &SceneController::homebutton)
      .Field("upgradeButton", &SceneController::upgradeButton)
      .Field("upgradePanel", &SceneController::upgradePanel)
      .Field("goldVisible", &SceneController::goldVisible);
}

void SceneController::OnStart() {
  homebutton->SetupButton([this] { BackToHome(); });
  upgradeButton->SetupButton([this] { ShowUpgrade(); });
  GameManager::Instance()->OnUserGoldUpdated.Add(this, &SceneController::OnGoldUpdated);
  // The label gets its first value here instead of waiting for the next change.
  OnGoldUpdated(GameManager::totalGold());
}

void SceneController::OnGoldUpdated(int total) { goldVisible->text = std::to_string(total); }

void SceneController::ShowUpgrade() {
  upgradePanel->SetActive(true);
  MainActionController::Instance()->ChangeMainAction(ACTION::Upgrade);
}

void SceneController::BackToHome() { LoadsceneController::Instance()->LoadScene(0); }
