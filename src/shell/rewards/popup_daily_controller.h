#pragma once

#include <vector>

#include "controls/item.h"
#include "engine/scene/component.h"
#include "shell/counted_day.h"

class ItemDaily;

/// The daily reward: a row of slots claimed in order, one free on each new day and further ones for a video.
class PopupDailyController : public engine::Component {
 public:
  static void Describe(engine::Class<PopupDailyController>& c);
  void OnEnable() override;
  void OnStart() override;

  void UpDateItem();
  /// Grants the selected slot and selects the next. Does nothing once all are claimed.
  void UpdateDataDaily();
  void Exit() { object().SetActive(false); }

  /// As the decimal number yyyymmdd.
  static int DateTimeToInt(engine::Date date) { return shell::DateNumber(date); }
  /// How often the reward has advanced, and the date on which it last did; 0 before the first opening.
  static void SetDay(int i, int Time);
  static int GetDay();
  static int GetDaySave();
  static bool IsNextDay(int NextTime) { return GetDaySave() < NextTime; }
  /// The next slot to claim.
  static void SetRewarded(int i);
  static int GetRewarded();

 private:
  /// Opens the claims on the first opening, and mends a damaged record of them from those that tell its value.
  void ReadClaims();
  void CountDay();
  void SaveDataUnlock();

  std::vector<engine::Ref<ItemDaily>> itemDailies;
  /// The Kelmar bar's entries, among which the gifts' pictures are found.
  std::vector<controls::Item> kelmarItems_;
  /// The slot whose claim is free.
  int dayPlayTotal = 0;
};
