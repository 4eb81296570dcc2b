#include "gridsandbox/upgrade_data_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/screens/unlock_popup_controller.h"
#include "shell/analytics_front_end.h"

using namespace engine;

namespace {

constexpr const char* kSaveKey = "upgradeSave";
constexpr const char* kUnreadableSaveKey = "upgradeSave.unreadable";
constexpr const char* kKelmarItemsKey = "Item_KM_Active";

/// Time locks lifted outside the grid room, in the start screen's shop: they last until a room takes them over.
struct PendingUnlocks {
  std::vector<std::string> names;
};

template <class T>
bool Contains(const std::vector<T>& list, const T& wanted) {
  return std::ranges::find(list, wanted) != list.end();
}

/// Unlike content, a save may leave keys out and have others, as one from another version of the game does.
template <class T>
void ReadIfThere(T& target, const Value& map, std::string_view key) {
  if (!map.IsMap()) map.Fail("expected a map");
  if (const Value* value = map.Find(key)) target = FromValue<T>(*value);
}

/// A saved package, less the records that could not be read.
struct ReadPackage {
  DataPackage package;
  /// Of each record passed over: its place in the list, counted from 1, and its item's number where that was read.
  std::vector<std::pair<size_t, std::optional<int>>> unreadable;
};

/// The item number of a saved record, where it can be read.
std::optional<int> ItemOf(const Value& entry) {
  try {
    if (const Value* item = entry.IsMap() ? entry.Find("wpID") : nullptr) return item->AsInt();
  } catch (const DataError&) {
  }
  return std::nullopt;
}

/// Throws `DataError` when the text as a whole cannot be read. A record that cannot is passed over alone, so that one
/// bad value loses no purchase of another item.
ReadPackage ParsePackage(const std::string& text) {
  Value::List entries;
  ReadIfThere(entries, Value::Parse(text, kSaveKey, Value::Quote::kNothing, Value::Overflow::kOutOfRange), "dataSaved");
  ReadPackage read;
  for (size_t place = 1; const Value& entry : entries) {
    WeaponeDataSave record;
    try {
      ReadIfThere(record.wpID, entry, "wpID");
      ReadIfThere(record.unlockedLevels, entry, "unlockedLevels");
      ReadIfThere(record.selectedLevel, entry, "selectedLevel");
      read.package.dataSaved.push_back(std::move(record));
    } catch (const DataError&) {
      read.unreadable.emplace_back(place, ItemOf(entry));
    }
    ++place;
  }
  return read;
}

/// Keeps `stored` beside the save, under a key of its own, unless a copy kept earlier holds it already; a purchase
/// replaces the save, and the copies kept of other damaged saves stay as they are. Gives the key.
std::string KeepAside(const Value& stored) {
  for (int number = 1;; ++number) {
    const std::string key = number == 1 ? kUnreadableSaveKey : fmt::format("{}-{}", kUnreadableSaveKey, number);
    if (!prefs::Has(key)) {
      prefs::SetRaw(key, stored);
      return key;
    }
    if (prefs::GetRaw(key) == stored) return key;
  }
}

/// Each scene's manager reads the save, so each thing said of it is said once a run.
void WarnOnce(std::string message) {
  struct Said {
    std::set<std::string> messages;
  };
  if (PerRun<Said>().messages.insert(message).second) LogWarning(message);
}

WeaponeDataSave FreeLevelsOf(const ItemObject& item) {
  WeaponeDataSave record;
  record.wpID = item.itemID;
  for (int level = 0; level < std::ssize(item.Levels); ++level) {
    if (item.Levels[level].coinToUpgrade <= 0) record.unlockedLevels.push_back(level);
  }
  return record;
}

}  // namespace

void WeaponeDataSave::Describe(Class<WeaponeDataSave>& c) {
  c.Field("wpID", &WeaponeDataSave::wpID)
      .Field("unlockedLevels", &WeaponeDataSave::unlockedLevels)
      .Field("selectedLevel", &WeaponeDataSave::selectedLevel);
}

void DataPackage::Describe(Class<DataPackage>& c) { c.Field("dataSaved", &DataPackage::dataSaved); }

void RewardData::Describe(Class<RewardData>& c) {
  c.Field("ItemnName", &RewardData::ItemnName).Field("TimeTotal", &RewardData::TimeTotal);
}

void DailyData::Describe(Class<DailyData>& c) {
  c.Field("Item", &DailyData::Item).Field("itemLevel", &DailyData::itemLevel);
}

void DailyData::Check(const DailyData& read, const Value& map) {
  CheckItemLevel(read.Item, read.itemLevel, map, "Item", "itemLevel");
}

void UpgradeDataManager::Describe(Class<UpgradeDataManager>& c) {
  c.Field("catalogue", &UpgradeDataManager::catalogue, AtLeast{0})
      .Field("dataPackage", &UpgradeDataManager::dataPackage)
      .Field("ListItemReward", &UpgradeDataManager::ListItemReward)
      .Field("DailyDatas", &UpgradeDataManager::DailyDatas)
      .Field("ItemKMLock", &UpgradeDataManager::ItemKMLock)
      .Operation("UpdateItemDaily", &UpgradeDataManager::UpdateItemDaily);
}

void UpgradeDataManager::OnInitialize() {
  for (const ItemHandle& item : catalogue) {
    if (item->HasPricedLevel() && IndexOfRecord(item->itemID) < 0) dataPackage.dataSaved.push_back(FreeLevelsOf(*item));
  }
  GetData();
  std::vector<std::string>& pending = PerRun<PendingUnlocks>().names;
  ListItemRewardUnlock = FindFirst<GameManager>() ? std::exchange(pending, {}) : pending;
}

void UpgradeDataManager::GetData() {
  if (!prefs::Has(kSaveKey)) return;
  const Value stored = prefs::GetRaw(kSaveKey);
  ReadPackage saved;
  try {
    saved = ParsePackage(stored.AsText());
  } catch (const DataError&) {
    // The next purchase overwrites the save, so what it held is put aside first. A null or a number too large to hold
    // holds no purchase, and could not be kept.
    if (stored.IsNull() || stored.IsTooLarge()) {
      WarnOnce(fmt::format("The saved value \"{}\" is not readable; using the starting package", kSaveKey));
    } else {
      WarnOnce(fmt::format("The saved value \"{}\" is not readable, and is kept as \"{}\"; using the starting package",
                           kSaveKey, KeepAside(stored)));
    }
    return;
  }
  std::vector<WeaponeDataSave>& records = saved.package.dataSaved;
  if (!saved.unreadable.empty()) {
    const std::string kept = KeepAside(stored);
    for (const auto& [place, item] : saved.unreadable) {
      const bool counted = item && std::ranges::find(records, *item, &WeaponeDataSave::wpID) != records.end();
      WarnOnce(
          fmt::format("Record {}{} of the saved value \"{}\" is not readable and is passed over, and the save is "
                      "kept as \"{}\"{}",
                      place, item ? fmt::format(" (item {})", *item) : "", kSaveKey, kept,
                      counted ? "" : "; its item keeps its starting locks"));
    }
  }
  // A saved record stands for its item's starting one. An item that the save leaves out, as a save from a build with
  // fewer items does, keeps the locks it starts with rather than being owned whole.
  std::erase_if(dataPackage.dataSaved, [&](const WeaponeDataSave& start) {
    return std::ranges::find(records, start.wpID, &WeaponeDataSave::wpID) != records.end();
  });
  std::ranges::move(records, std::back_inserter(dataPackage.dataSaved));
}

void UpgradeDataManager::SaveData(const DataPackage& dataToSave) {
  prefs::SetString(kSaveKey, ToValue(dataToSave).ToJson());
}

int UpgradeDataManager::IndexOfRecord(int itemID) const {
  int index = static_cast<int>(dataPackage.dataSaved.size()) - 1;
  while (index >= 0 && dataPackage.dataSaved[index].wpID != itemID) --index;
  return index;
}

bool UpgradeDataManager::itemHasUnlocked(const ItemHandle& targetObject, int targetLevel) const {
  const int record = IndexOfRecord(targetObject->itemID);
  return record < 0 || Contains(dataPackage.dataSaved[record].unlockedLevels, targetLevel);
}

void UpgradeDataManager::UpgradeItem(const ItemHandle& targetObject, int targetLevel,
                                     const std::function<void(bool)>& success) {
  if (itemHasUnlocked(targetObject, targetLevel)) {
    if (success) success(false);
    SaveData(dataPackage);
    return;
  }
  const LevelItem& level = targetObject->Levels.at(targetLevel);
  if (const auto game = GameManager::Instance(); !game->TrySpend(level.coinToUpgrade)) {
    game->AddCoinClick();
    return;
  }
  dataPackage.dataSaved[IndexOfRecord(targetObject->itemID)].unlockedLevels.push_back(targetLevel);
  SaveData(dataPackage);
  if (success) success(true);
  UnlockPopupController::Instance()->ShowPopup(targetObject, targetLevel);
  if (const auto analytics = AnalyticsFrontEnd::instance) {
    analytics->ItemUnlocked(targetObject->itemName, std::to_string(targetLevel), level.itemLevelNamed);
  }
}

int UpgradeDataManager::GetLevel(int weaponeID) const {
  const auto record = std::ranges::find(dataPackage.dataSaved, weaponeID, &WeaponeDataSave::wpID);
  return record == dataPackage.dataSaved.end() ? 0 : record->selectedLevel;
}

const RewardData* UpgradeDataManager::FindReward(const std::string& itemName) const {
  const auto row = std::ranges::find(ListItemReward, itemName, &RewardData::ItemnName);
  return row == ListItemReward.end() ? nullptr : &*row;
}

void UpgradeDataManager::UpdateItemReward(const std::string& itemName) {
  ListItemRewardUnlock.push_back(itemName);
  if (!GameManager::Exists()) PerRun<PendingUnlocks>().names.push_back(itemName);
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->ItemUnlockedReward(itemName);
}

bool UpgradeDataManager::itemHasReWardunlocked(const std::string& itemName) const {
  return Contains(ListItemRewardUnlock, itemName);
}

void UpgradeDataManager::UpdateItemDaily(int value) {
  if (value >= 0 && value < std::ssize(DailyDatas)) {
    const DailyData& grant = DailyDatas[value];
    // Without a record the item is owned whole, and a new record would lock its other levels.
    if (const int record = IndexOfRecord(grant.Item->itemID); record >= 0) {
      dataPackage.dataSaved[record].unlockedLevels.push_back(grant.itemLevel);
    }
    SaveData(dataPackage);
  }
  UpdateItemKMLock(value);
}

void UpgradeDataManager::UpdateItemKMLock(int value) {
  if (value < 0 || value >= std::ssize(ItemKMLock)) return;
  std::vector<std::string> granted = LoadListFromPlayerPrefs(kKelmarItemsKey);
  granted.push_back(ItemKMLock[value]);
  SaveListToPlayerPrefs(granted, kKelmarItemsKey);
}

bool UpgradeDataManager::ItemKMLockHas(const std::string& itemName) const { return Contains(ItemKMLock, itemName); }

bool UpgradeDataManager::ItemKMLockHasActive(const std::string& item) {
  return Contains(LoadListFromPlayerPrefs(kKelmarItemsKey), item);
}

int UpgradeDataManager::DailyKelmarGrants() {
  return static_cast<int>(LoadListFromPlayerPrefs(kKelmarItemsKey).size());
}

void UpgradeDataManager::SaveListToPlayerPrefs(const std::vector<std::string>& list, const std::string& key) {
  prefs::SetString(key, fmt::format("{}", fmt::join(list, ",")));
  prefs::Save();
}

std::vector<std::string> UpgradeDataManager::LoadListFromPlayerPrefs(const std::string& key) {
  std::vector<std::string> list;
  for (const char letter : prefs::GetString(key)) {
    if (list.empty()) list.emplace_back();
    letter == ',' ? list.push_back("") : list.back().push_back(letter);
  }
  return list;
}
