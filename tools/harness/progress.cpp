#include "harness/progress.h"

#include "engine/storage/preferences.h"
#include "gridsandbox/upgrade_data_manager.h"

namespace harness {

void SaveFullProgress() {
  constexpr int kFortune = 100'000;
  for (const char* flag : {"tutorial", "HAS_SHOW_TUTORIAL", "HAS_GIVE_COIN", "NewCharacter", "NewCharacterKM"}) {
    engine::prefs::SetInt(flag, 1);
  }
  engine::prefs::SetInt("Stage", 0);  // Without it the car menu takes the player for a new one.
  for (const char* purse : {"userGold", "CURRENTCOIN", "Money"}) engine::prefs::SetInt(purse, kFortune);
  UpgradeDataManager::SaveData({});
  UpgradeDataManager::SaveListToPlayerPrefs(UpgradeDataManager::Instance()->ItemKMLock, "Item_KM_Active");
}

}  // namespace harness
