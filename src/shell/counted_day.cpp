#include "shell/counted_day.h"

#include "engine/storage/preferences.h"

using namespace engine;

namespace shell {
namespace {

constexpr int kDayDigits = 100;

}  // namespace

bool CountNewDay(std::string_view dayKey, std::string_view dateKey) {
  const Date today = Today();
  const int todayNumber = DateNumber(today);
  const int countedDay = prefs::GetInt(dayKey);
  const int countedDate = prefs::GetInt(dateKey);
  // An older build moves the day of the month on and leaves the whole date behind.
  const bool dateHolds = countedDate > 0 && countedDate % kDayDigits == countedDay;
  const bool isNew = dateHolds ? countedDate < todayNumber : countedDay != today.day;
  if (isNew) prefs::SetInt(dayKey, today.day);
  if (isNew || !dateHolds) prefs::SetInt(dateKey, todayNumber);
  return isNew;
}

}  // namespace shell
