/*
 * Fills a popup from one level of an item and drives its opening and closing. ShowPopup loads the
 * text and pictures and triggers the open animation; a claim triggers the closing one, and a timer
 * switches the panel off half a second later.
 */
#include "gridsandbox/screens/unlock_popup_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/sound_player.h"

void UnlockPopupController::Describe(engine::Class<UnlockPopupController>& c) {
  c.Field("UnlockPanel", &UnlockPopupController::UnlockPanel)
      .Field("objectName", &UnlockPopupController::objectName)
      .Field("bg", &UnlockPopupController::bg)
      .Field("icon", &UnlockPopupController::icon)
      .Field("levelSprite", &UnlockPopupController::levelSprite, engine::AtLeast{1})
      .Field("currentAnim", &UnlockPopupController::currentAnim)
      .Operation("ClaimClicked", &UnlockPopupController::ClaimClicked);
}

void UnlockPopupController::ShowPopup(const ItemHandle& unlockedObject, int unlockedLevel) {
  const LevelItem& level = unlockedObject->Levels.at(unlockedLevel);
  // A close still pending from the last popup would switch this one off, so it is cancelled first.
  closing_.Stop();
  objectName->text = level.itemLevelNamed;
  // Level 5 with three sprites takes min(5, 2), the last one. The list needs an entry, or size() -
  // 1 would wrap round.
  bg->sprite = levelSprite.at(std::min<size_t>(unlockedLevel, levelSprite.size() - 1));
  icon->sprite = level.sprt;
  UnlockPanel->SetActive(true);
  currentAnim->SetTrigger("Open");
  SoundPlayer::Instance()->PlayUnlockSound();
}

void UnlockPopupController::ClaimClicked() {
  constexpr float kClosingSeconds = 0.5F;
  if (closing_.IsRunning()) return;
  currentAnim->SetTrigger("Close");
  closing_ = After(kClosingSeconds, [this] { ClosePanel(); });
}
