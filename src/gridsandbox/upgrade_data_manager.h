#pragma once

#include <functional>

#include "core/singleton.h"
#include "gridsandbox/item_object.h"

/// The levels of one item that the player owns.
struct WeaponeDataSave {
  static void Describe(engine::Class<WeaponeDataSave>& c);

  int wpID = 0;
  std::vector<int> unlockedLevels;
  int selectedLevel = 0;
};

/// What is saved. An item without a record is owned at every level.
struct DataPackage {
  static void Describe(engine::Class<DataPackage>& c);

  std::vector<WeaponeDataSave> dataSaved;
};

/// A level that frees itself after that many seconds in the room, or at once for a video.
struct RewardData {
  static void Describe(engine::Class<RewardData>& c);

  std::string ItemnName;
  float TimeTotal = 0;
};

/// What one day of the daily reward grants.
struct DailyData {
  static void Describe(engine::Class<DailyData>& c);
  static void Check(const DailyData& read, const engine::Value& map);

  ItemHandle Item;
  int itemLevel = 0;
};

/// Decides which item levels the player owns, and keeps that across runs. Each scene that needs it has its own
/// (the template "grid/upgrade_data"); they share only the preferences.
class UpgradeDataManager : public Singleton<UpgradeDataManager> {
 public:
  static void Describe(engine::Class<UpgradeDataManager>& c);

  /// Takes, from the saved package when there is one that can be read, the record of each item it holds.
  void GetData();
  static void SaveData(const DataPackage& dataToSave);

  bool itemHasUnlocked(const ItemHandle& targetObject, int targetLevel) const;
  /// Buys a level. `success` hears false when it is owned already, and nothing when the coins fall short.
  void UpgradeItem(const ItemHandle& targetObject, int targetLevel, const std::function<void(bool)>& success = {});
  int GetLevel(int weaponeID) const;

  /// The time lock of the level of that name, or none.
  const RewardData* FindReward(const std::string& itemName) const;
  /// Lifts a time lock for this visit to the grid room or, from elsewhere, for the next.
  void UpdateItemReward(const std::string& itemName);
  bool itemHasReWardunlocked(const std::string& itemName) const;

  /// Grants that day's level and Kelmar item. A day beyond the tables grants nothing.
  void UpdateItemDaily(int value);
  void UpdateItemKMLock(int value);
  /// Whether a Kelmar item has to be granted before it shows, and whether it has been.
  bool ItemKMLockHas(const std::string& itemName) const;
  static bool ItemKMLockHasActive(const std::string& item);
  /// How many Kelmar items the daily reward has granted: one for each claim.
  static int DailyKelmarGrants();

  static void SaveListToPlayerPrefs(const std::vector<std::string>& list, const std::string& key);
  static std::vector<std::string> LoadListFromPlayerPrefs(const std::string& key);

  /// Every item. Those with priced levels make up the starting package, in which their free levels are owned.
  std::vector<ItemHandle> catalogue;
  DataPackage dataPackage;
  std::vector<RewardData> ListItemReward;
  std::vector<DailyData> DailyDatas;
  std::vector<std::string> ItemKMLock;

 protected:
  void OnInitialize() override;

 private:
  /// Where the record that counts for that item is, or -1.
  int IndexOfRecord(int itemID) const;

  std::vector<std::string> ListItemRewardUnlock;
};
