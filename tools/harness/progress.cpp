/*
 * Writes the preferences that make the game take its player for a returning one: one function
 * fills in just the flags that are missing, the other overwrites flags, money and unlocks alike.
 */
#include "harness/progress.h"

#include "engine/storage/preferences.h"
#include "gridsandbox/upgrade_data_manager.h"

namespace harness {
namespace {

constexpr const char* kFirstVisitFlags[] = {"tutorial", "HAS_SHOW_TUTORIAL", "NewCharacter", "NewCharacterKM"};

}  // namespace

void SkipFirstVisit() {
  for (const char* flag : kFirstVisitFlags) {
    if (!engine::prefs::Has(flag)) engine::prefs::SetInt(flag, 1);
  }
}

void SaveFullProgress() {
  constexpr int kFortune = 100'000;
  // Unlike `SkipFirstVisit`, this overwrites a flag that is set already, even one set to 0.
  for (const char* flag : kFirstVisitFlags) engine::prefs::SetInt(flag, 1);
  engine::prefs::SetInt("HAS_GIVE_COIN", 1);
  engine::prefs::SetInt("Stage", 0);  // Without it the car menu takes the player for a new one.
  for (const char* purse : {"userGold", "CURRENTCOIN", "Money"}) engine::prefs::SetInt(purse, kFortune);
  UpgradeDataManager::SaveData({});
  // The list is read from the live instance, so a scene that has one must be loaded by now.
  UpgradeDataManager::SaveListToPlayerPrefs(UpgradeDataManager::Instance()->ItemKMLock, "Item_KM_Active");
}

}  // namespace harness
