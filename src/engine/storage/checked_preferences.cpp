/*
 * Adds a range check to the reading of saved whole numbers. An absent value gives none silently,
 * an unfit one goes through `ReportUnusable`, whose set of keys stops repeated warnings.
 */
#include "engine/storage/checked_preferences.h"

#include <fmt/core.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/storage/preferences.h"

namespace engine::prefs {
namespace {

struct ReportedKeys {
  std::set<std::string, std::less<>> keys;
};

}  // namespace

void ReportUnusable(std::string_view key, std::string_view wanted) {
  if (!PerRun<ReportedKeys>().keys.emplace(key).second) return;
  LogWarning(fmt::format("The saved value \"{}\" is not {}; using the default", key, wanted));
}

std::optional<int> GetIntWithin(std::string_view key, int lowest, int highest, std::string_view wanted) {
  if (!Has(key)) return std::nullopt;
  const Value value = GetRaw(key);
  if (value.IsNumber() && !value.IsTooLarge()) {
    const double number = value.AsDouble();
    // Compared as a double before the cast: 3.5 fails against its floor and 3e9 against any
    // `highest`, so the cast neither cuts nor overflows.
    if (number == std::floor(number) && number >= lowest && number <= highest) return static_cast<int>(number);
  }
  ReportUnusable(key, wanted);
  return std::nullopt;
}

}  // namespace engine::prefs
