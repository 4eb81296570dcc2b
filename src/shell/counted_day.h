#pragma once

#include <optional>
#include <string_view>

#include "engine/clock.h"

namespace shell {

/// The daily reward's date of its last advance, as every build has kept it.
inline constexpr const char* kRewardDateKey = "DaySave";

/// As the decimal number yyyymmdd, so that a later date is a larger number.
inline int DateNumber(engine::Date date) { return date.year * 10000 + date.month * 100 + date.day; }

/// Whether nothing, or 0, is saved under `key`: a date not yet written rather than a damaged one.
bool NoDateSaved(std::string_view key);

/// The whole date saved under `key`, as `DateNumber` writes it; none when it is absent or 0. One that is no date of the
/// calendar is reported and read as none.
std::optional<int> SavedDate(std::string_view key);

/// Counts today as a new day of play when it is a later date than the day last counted, and tells whether it did.
/// `dayKey` holds the counted day's day of the month, as saves always have, and `dateKey` its whole date beside it.
/// A clock put back counts nothing and changes nothing. A save without the whole date, or one whose day of the month
/// has moved on since without it (an older build ran), counts today when that day of the month differs from today's
/// and today is not before the daily reward's last advance, and keeps the whole date from then on. When the day of the
/// month cannot be read and that last advance is damaged, nothing tells whether today was counted: it is kept as
/// counted without counting it. A day of the month outside 1 to 31, or a whole date that is no date, is reported and
/// read as absent.
bool CountNewDay(std::string_view dayKey, std::string_view dateKey);

}  // namespace shell
