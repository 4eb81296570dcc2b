#include "shell/counted_day.h"

#include <chrono>
#include <limits>

#include "engine/storage/checked_preferences.h"
#include "engine/storage/preferences.h"

using namespace engine;

namespace shell {
namespace {

constexpr int kDayDigits = 100;
constexpr int kYearDigits = 10000;
constexpr int kLastDayOfAMonth = 31;
constexpr std::string_view kWholeDate = "a date written as yyyymmdd";

bool IsDate(int number) {
  const std::chrono::year_month_day date{std::chrono::year(number / kYearDigits),
                                         std::chrono::month(static_cast<unsigned>(number / kDayDigits % kDayDigits)),
                                         std::chrono::day(static_cast<unsigned>(number % kDayDigits))};
  return number >= kYearDigits && date.ok();
}

}  // namespace

bool NoDateSaved(std::string_view key) {
  const Value date = prefs::GetRaw(key);
  return date.IsNull() || (date.IsNumber() && !date.IsTooLarge() && date.AsDouble() == 0);
}

std::optional<int> SavedDate(std::string_view key) {
  const auto number = prefs::GetIntWithin(key, 0, std::numeric_limits<int>::max(), kWholeDate);
  if (!number || *number == 0) return std::nullopt;
  if (IsDate(*number)) return number;
  prefs::ReportUnusable(key, kWholeDate);
  return std::nullopt;
}

bool CountNewDay(std::string_view dayKey, std::string_view dateKey) {
  const Date today = Today();
  const int todayNumber = DateNumber(today);
  // 0: none counted, or one that cannot be read.
  const int countedDay =
      prefs::GetIntWithin(dayKey, 0, kLastDayOfAMonth, "a day of the month from 1 to 31").value_or(0);
  const std::optional<int> countedDate = SavedDate(dateKey);
  // An older build moves the day of the month on, always to one from 1 to 31, and leaves the whole date behind.
  const bool dateHolds = countedDate && (countedDay == 0 || *countedDate % kDayDigits == countedDay);
  // With neither the counted day nor the daily reward's last advance to go by, today may have been counted already: it
  // is taken as counted, and the next day is the first to count.
  bool unknown = false;
  if (!dateHolds) {
    const std::optional<int> lastAdvance = SavedDate(kRewardDateKey);
    if (lastAdvance && todayNumber < *lastAdvance) return false;
    unknown = countedDay == 0 && !lastAdvance && !NoDateSaved(kRewardDateKey);
  }
  const bool isNew = !unknown && (dateHolds ? *countedDate < todayNumber : countedDay != today.day);
  if (isNew || unknown) prefs::SetInt(dayKey, today.day);
  if (isNew || !dateHolds) prefs::SetInt(dateKey, todayNumber);
  return isNew;
}

}  // namespace shell
