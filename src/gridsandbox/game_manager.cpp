/*
 * Runs the room's two phases, play and edit, along with the wallet and the reload rule.
 * SwitchPhase wraps StartGame and StartEdit so that the button shows the current phase; the button
 * and the upgrade panel both go through it. The gold is kept in preferences, and SetGold stores a
 * new total and tells the listeners. Rewarded videos give extra coins and further reloads, and
 * their answers arrive later through callbacks.
 */
#include "gridsandbox/game_manager.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/slide_inside_base.h"
#include "gridsandbox/toast_message.h"
#include "gridsandbox/ui_selected_buttton.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/reward_dialog_panel.h"
#include "shell/loadscene_controller.h"

using namespace engine;

namespace {

constexpr const char* kGoldKey = "userGold";
constexpr int kFirstCoins = 500;
constexpr int kCoinsForVideo = 1000;
constexpr int kFreeReloads = 3;

void ReloadRoom() { LoadsceneController::Instance()->LoadScene(ActiveSceneIndex()); }

}  // namespace

void GameManager::Describe(Class<GameManager>& c) {
  c.Field("bodyHitClips", &GameManager::bodyHitClips)
      .Field("bloodDripPrefaps", &GameManager::bloodDripPrefaps)
      .Field("bodypathExloision", &GameManager::bodypathExloision)
      .Field("characters", &GameManager::characters, AtLeast{0})
      .Field("melees", &GameManager::melees, AtLeast{0})
      .Field("rangeds", &GameManager::rangeds, AtLeast{0})
      .Field("explosives", &GameManager::explosives, AtLeast{0})
      .Field("machines", &GameManager::machines, AtLeast{0})
      .Field("animal", &GameManager::animal, AtLeast{0})
      .Field("editMode", &GameManager::editMode)
      .Field("OnGameStarted", &GameManager::OnGameStarted)
      .Field("OnGameStoped", &GameManager::OnGameStoped)
      .Field("addCoinScreenButton", &GameManager::addCoinScreenButton)
      .Field("reloadVideoMark", &GameManager::reloadVideoMark)
      .Field("playPauseButton", &GameManager::playPauseButton)
      .Field("TimePlayRoom", &GameManager::TimePlayRoom)
      .Operation("StartGame", &GameManager::StartGame)
      .Operation("StartEdit", &GameManager::StartEdit)
      .Operation("AddGold", &GameManager::AddGold)
      .Operation("AddCoinClick", &GameManager::AddCoinClick)
      .Operation("Reset", &GameManager::Reset);
}

void GameManager::OnStart() {
  // Called directly and not through SwitchPhase, because the button gets its handler and its look
  // just below.
  StartGame();
  if (playPauseButton) {
    playPauseButton->SetupButton([this] { PlayPauseChange(); });
    playPauseButton->SetSelected();
  }
  if (prefs::GetInt(HAS_GIVE_COIN) <= 0) {
    // A wallet of 120 is raised to 500, while one of 800 stays as it is.
    SetGold(std::max(totalGold(), kFirstCoins));  // Only the flag may have been lost.
    prefs::SetInt(HAS_GIVE_COIN, 1);
  }
  if (addCoinScreenButton) addCoinScreenButton->SetupButton([this] { AddCoinClick(); });
  if (reloadVideoMark && LoadsceneController::Exists()) {
    // The mark appears at a count of 3, when the next Reset will ask for a video.
    reloadVideoMark->SetActive(LoadsceneController::Instance()->reloadCount >= kFreeReloads);
  }
}

void GameManager::StartGame() {
  editMode = false;
  for (const auto& bay : FindAll<SlideInsideBase>()) bay->Show();
  for (const auto& placed : FindAll<ItemSceneController>()) placed->OnGameStarted();
  SetStepping(true);
  // Listeners run once bays are shown, placed items have started and stepping is on again.
  OnGameStarted.Invoke();
  shell::ShowBanner();
  if (AdsIntergration::Exists()) {
    const auto ads = AdsIntergration::Instance();
    ads->CanShowInter = true;
    ads->ResetInterstitialTime(0);
  }
}

void GameManager::StartEdit() {
  editMode = true;
  // Cleared so that bodies do not carry their old linear motion into the next play phase.
  for (const auto& body : FindAll<RigidBody>()) body->SetVelocity({});
  SetStepping(false);
  OnGameStoped.Invoke();
}

void GameManager::SwitchPhase(bool play) {
  play ? StartGame() : StartEdit();
  if (playPauseButton) play ? playPauseButton->SetSelected() : playPauseButton->SetUnSelected();
}

// While editing, a press asks for play, so the flag can be passed on as it is.
void GameManager::PlayPauseChange() { SwitchPhase(editMode); }

void GameManager::OnUpgradeOpen() {
  if (editMode) return;
  SwitchPhase(false);
  // Records that the panel caused the pause. A room that was already being edited returned above,
  // so closing the panel leaves it in edit mode.
  isPaused = true;
}

void GameManager::OnUpgradeClosed() {
  // Reading the mark also clears it, so a second close does nothing.
  if (std::exchange(isPaused, false)) SwitchPhase(true);
}

int GameManager::totalGold() { return prefs::GetCount(kGoldKey); }

void GameManager::SetGold(int total) {
  // A negative total is stored as 0.
  prefs::SetInt(kGoldKey, std::max(total, 0));
  OnUserGoldUpdated.Invoke(totalGold());
}

bool GameManager::TrySpend(int spendValue) {
  // A price equal to the wallet is allowed and leaves 0. With 300 gold, a price of 400 changes
  // nothing.
  if (totalGold() < spendValue) return false;
  SetGold(totalGold() - spendValue);
  return true;
}

void GameManager::AddCoinClick() {
  const auto dialog = RewardDialogPanel::Instance();
  if (!dialog) return;
  // The answer may come after this room is gone, hence the test of `self` before it is used.
  const auto answer = [self = Ref(this)](bool watched) {
    if (self) watched ? self->AddGold(kCoinsForVideo) : ToastMessage::Instance()->Log("Claim reward failed!");
  };
  // The amount in this text is written out by hand, so it has to change together with
  // kCoinsForVideo.
  dialog->AskForReward(answer, "<color=#265927>1000</color> coin");
}

void GameManager::Reset() {
  // Counts first and compares afterwards: calls one to three reload at once, and the fourth asks
  // for a video. The count rises even when the video is refused.
  if (++LoadsceneController::Instance()->reloadCount <= kFreeReloads) {
    ReloadRoom();
  } else if (AdsIntergration::Exists()) {
    shell::RequestRewardedView([self = Ref(this)](bool watched) {
      if (self) watched ? ReloadRoom() : ToastMessage::Instance()->Log("Reward failed.");
    });
  }
}

std::vector<ItemHandle> GameManager::Catalogue(int tab) const {
  // The order here fixes the tab numbers, from 0 for characters to 5 for animal. Pointers are
  // listed so that only the chosen catalogue is copied; a tab outside the range gives an empty
  // one.
  const std::vector<ItemHandle>* tabs[kTabCount] = {&characters, &melees, &rangeds, &explosives, &machines, &animal};
  return tab >= 0 && tab < kTabCount ? *tabs[tab] : std::vector<ItemHandle>{};
}
