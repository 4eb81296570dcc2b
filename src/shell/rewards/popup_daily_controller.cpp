#include "shell/rewards/popup_daily_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/describe.h"
#include "engine/storage/checked_preferences.h"
#include "engine/storage/preferences.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "shell/analytics_front_end.h"
#include "shell/rewards/item_daily.h"
#include "shell/sound_player.h"

using namespace engine;

namespace {

constexpr int kDays = 7;
constexpr const char* kAdvancesKey = "DayPlay";
constexpr const char* kNextSlotKey = "DayTake";
constexpr const char* kFreeSlotKey = "dayPlayTotal";
constexpr const char* kCountedDayKey = "today";
constexpr const char* kCountedDateKey = "todayDate";

/// What the advances and the next slot hold; anything else reads as absent.
std::string DaysCounted() { return fmt::format("a whole number from 0 to {}", kDays); }

}  // namespace

void PopupDailyController::Describe(Class<PopupDailyController>& c) {
  c.Field("itemDailies", &PopupDailyController::itemDailies)
      .Field("kelmarItems", &PopupDailyController::kelmarItems_)
      .Operation("Exit", &PopupDailyController::Exit);
}

void PopupDailyController::OnEnable() {
  ReadClaims();
  CountDay();
  UpDateItem();
}

void PopupDailyController::OnStart() {
  const auto tables = UpgradeDataManager::Instance();
  for (size_t day = 0; day < itemDailies.size(); ++day) {
    if (day < tables->DailyDatas.size()) {
      const DailyData& gift = tables->DailyDatas[day];
      itemDailies[day]->ShowGift(gift.Item->Levels.at(gift.itemLevel));
    }
    if (day >= tables->ItemKMLock.size()) continue;
    const auto item = std::ranges::find(kelmarItems_, tables->ItemKMLock[day], &controls::Item::itemName);
    if (item != kelmarItems_.end()) itemDailies[day]->ShowGift(*item);
  }
}

void PopupDailyController::ReadClaims() {
  const std::optional<int> taken = prefs::GetIntWithin(kNextSlotKey, 0, kDays, DaysCounted());
  const std::optional<int> advances = prefs::GetIntWithin(kAdvancesKey, 0, kDays, DaysCounted());
  // Each claim moves both on by one, so either tells the other.
  int next = taken.value_or(advances.value_or(0));
  if (!taken && !advances && (prefs::Has(kNextSlotKey) || prefs::Has(kAdvancesKey))) {
    // Each claim also grants one Kelmar item, but that does not tell whether today's free claim was one of them: none
    // is free until the next day, not even the first slot when the gifts are lost too (no slot has the number kDays).
    next = std::min(UpgradeDataManager::DailyKelmarGrants(), kDays);
    prefs::SetInt(kFreeSlotKey, next > 0 ? next - 1 : kDays);
  }
  if (!taken) SetRewarded(next);
  if (!advances) prefs::SetInt(kAdvancesKey, next);
  // Only a date that is absent, or 0, is a first opening; a damaged one is no reason to start again.
  const Value date = prefs::GetRaw(shell::kRewardDateKey);
  if (date.IsNull() || (date.IsNumber() && !date.IsTooLarge() && date.AsDouble() == 0)) {
    prefs::SetInt(shell::kRewardDateKey, DateTimeToInt(Today()));
  }
  prefs::Save();
}

void PopupDailyController::CountDay() {
  dayPlayTotal = prefs::GetCount(kFreeSlotKey);
  if (!shell::CountNewDay(kCountedDayKey, kCountedDateKey)) return;
  dayPlayTotal = GetRewarded();
  prefs::SetInt(kFreeSlotKey, dayPlayTotal);
}

void PopupDailyController::UpDateItem() {
  const int selected = GetRewarded();
  for (int i = 0; i < std::ssize(itemDailies); ++i) {
    itemDailies[i]->UpdateItem(i < selected, i == selected, i != dayPlayTotal);
  }
}

void PopupDailyController::UpdateDataDaily() {
  const int slot = GetRewarded();
  if (slot < 0 || slot >= kDays) return;
  UpgradeDataManager::Instance()->UpdateItemDaily(slot);
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->ClaimDaily(slot);
  if (SoundPlayer::Exists()) SoundPlayer::Instance()->PlayUnlockSound();
  SaveDataUnlock();
}

void PopupDailyController::SaveDataUnlock() {
  dayPlayTotal = GetRewarded();
  prefs::SetInt(kFreeSlotKey, dayPlayTotal);
  SetRewarded(dayPlayTotal + 1);
  SetDay(GetDay() + 1, DateTimeToInt(Today()));
  UpDateItem();
}

void PopupDailyController::SetDay(int i, int Time) {
  prefs::SetInt(kAdvancesKey, i);
  prefs::SetInt(shell::kRewardDateKey, Time);
  prefs::Save();
}

void PopupDailyController::SetRewarded(int i) {
  prefs::SetInt(kNextSlotKey, i);
  prefs::Save();
}

int PopupDailyController::GetDay() { return prefs::GetIntWithin(kAdvancesKey, 0, kDays, DaysCounted()).value_or(0); }
int PopupDailyController::GetDaySave() { return prefs::GetInt(shell::kRewardDateKey); }
int PopupDailyController::GetRewarded() {
  return prefs::GetIntWithin(kNextSlotKey, 0, kDays, DaysCounted()).value_or(0);
}
