/*
 * Keeps the open tab, the selected item and the erase mode in step with what the bar shows.
 * Choosing an item ends erase mode, but switching erase mode leaves the selection alone, and
 * opening or closing a list touches neither. A derived class decides what a tap does, and can call
 * `SpawnSelected` to create the chosen item.
 */
#include "controls/item_bar.h"

#include "controls/buttons.h"
#include "controls/item_tab.h"
#include "controls/sandbox_sounds.h"
#include "controls/touch_dispatcher.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/enclosure.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace controls {

void ItemBar::Describe(Class<ItemBar>& c) {
  c.Field("ItemCategories", &ItemBar::ItemCategories, AtLeast{1})
      .Field("slectedItem", &ItemBar::slectedItem)
      .Field("scrollSelectionObject", &ItemBar::scrollSelectionObject)
      .Field("clickLayerMask", &ItemBar::clickLayerMask)
      .Field("EraseButton", &ItemBar::EraseButton)
      .Field("spawnedEffect", &ItemBar::spawnedEffect)
      .Field("EraseObject", &ItemBar::EraseObject)
      .Operation("ClearSelected", &ItemBar::ClearSelected);
}

void ItemBar::OnStart() {
  const auto touch = TouchDispatcher::Current();
  touch->FirstPointSingleClick.Add(this, &ItemBar::OnSingleClicked);
  touch->SingleCancel.Add(this, [this] { SetErase(false); });
  EraseButton->SetupButton([this] { EraseChange(); });
  // A tab's category number is its place in `ItemCategories`, so the order in content matters.
  for (int category = 0; const auto& tab : ItemCategories) tab->Setup(*this, category++);
}

void ItemBar::ClearSelected() {
  slectedItem = {};
  for (const auto& tab : ItemCategories) tab->ClearAllSelected();
}

void ItemBar::SetSelect(ItemTab* select) { OpenList(select == currentCategories ? nullptr : select); }

void ItemBar::SetCurrentSelectedItem(const Item& item) {
  SetErase(false);
  // Templates are compared, not entries: choosing a second entry with the same template also
  // deselects.
  if (item.itemPrefap == slectedItem.itemPrefap) {
    ClearSelected();
    return;
  }
  slectedItem = item;
  for (const auto& tab : ItemCategories) tab->ClearSelected();
}

void ItemBar::SetErase(bool erase) {
  EraseObject = erase;
  EraseButton->ShowSelected(erase);
}

void ItemBar::OpenList(ItemTab* tab) {
  currentCategories = tab;
  // With a null `tab` none matches, so each tab shows as unselected and the panel is hidden below.
  for (const auto& each : ItemCategories) each == tab ? each->SetSelected() : each->SetUnSelected();
  scrollSelectionObject->SetActive(tab != nullptr);
}

Ref<Object> ItemBar::SpawnSelected(Vec2 position) {
  const Item item = slectedItem;  // What is spawned may clear the selection as it wakes.
  // A template without an "angle" spawns at 0.
  const Value* angle = item.itemPrefap.Tree().Find("angle");
  const Ref<Object> spawned = Instantiate(item.itemPrefap, position, angle != nullptr ? angle->AsFloat() : 0);
  // Comes before the event and the effect, so that both find the object where it has been moved
  // to.
  if (const auto room = FindFirst<Enclosure>()) room->Admit(*spawned);
  OnItemSpawned.Invoke(item, spawned);
  if (const auto sounds = SandboxSounds::Current()) sounds->SpawnedSound();
  spawnedEffect->object().SetPosition(spawned->Position());
  spawnedEffect->Play();
  return spawned;
}

void ClearSelectedItem() {
  if (const auto bar = ItemBar::Current()) bar->ClearSelected();
}

}  // namespace controls
