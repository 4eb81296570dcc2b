/*
 * Shows the offer of a new character while a stored flag is still 0, and places that character at
 * the room's origin when the player accepts.
 */
#include "gridsandbox/screens/popup_new_character.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/spawn_item_controller.h"

namespace {
constexpr const char* kTriedKey = "NewCharacter";
}

void PopupNewCharacter::Describe(engine::Class<PopupNewCharacter>& c) {
  c.Field("Panel", &PopupNewCharacter::Panel)
      .Field("itemNew", &PopupNewCharacter::itemNew)
      .Operation("OnClickTry", &PopupNewCharacter::OnClickTry);
}

void PopupNewCharacter::ShowNewItem() {
  if (engine::prefs::GetInt(kTriedKey) == 0) Panel->SetActive(true);
}

void PopupNewCharacter::OnClickTry() {
  // The flag is written only when the item was created; the panel closes either way.
  if (SpawnItemController::Instance()->CreatItemAuto(itemNew, {0, 0})) engine::prefs::SetInt(kTriedKey, 1);
  Panel->SetActive(false);
}
