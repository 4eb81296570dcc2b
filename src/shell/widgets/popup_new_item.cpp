/*
 * Shows a panel that offers an item, and on acceptance places the item in the scene, hides the
 * panel and records the try.
 */
#include "shell/widgets/popup_new_item.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"

namespace {
constexpr const char* kTriedKey = "NewCharacterKM";
}

void PopupNewItem::Describe(engine::Class<PopupNewItem>& c) {
  c.Field("Panel", &PopupNewItem::Panel)
      .Field("itemNew", &PopupNewItem::itemNew)
      .Field("PosSpawn", &PopupNewItem::PosSpawn)
      .Operation("ShowNewItem", &PopupNewItem::ShowNewItem)
      .Operation("OnClickTry", &PopupNewItem::OnClickTry);
}

void PopupNewItem::ShowNewItem() { Panel->SetActive(engine::prefs::GetInt(kTriedKey) == 0); }

void PopupNewItem::OnClickTry() {
  engine::Instantiate(itemNew, PosSpawn->Position());
  Panel->SetActive(false);
  // Set only here, so an offer that was shown but not taken comes back at the next start.
  engine::prefs::SetInt(kTriedKey, 1);
}
