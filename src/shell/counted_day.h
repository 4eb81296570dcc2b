#pragma once

#include <string_view>

#include "engine/clock.h"

namespace shell {

/// As the decimal number yyyymmdd, so that a later date is a larger number.
inline int DateNumber(engine::Date date) { return date.year * 10000 + date.month * 100 + date.day; }

/// Counts today as a new day of play when it is a later date than the day last counted, and tells whether it did.
/// `dayKey` holds the counted day's day of the month, as saves always have, and `dateKey` its whole date beside it.
/// A clock put back counts nothing and changes nothing. A save without the whole date, or one whose day of the month
/// has moved on since without it (an older build ran), counts today when that day of the month differs from today's,
/// and keeps the whole date from then on.
bool CountNewDay(std::string_view dayKey, std::string_view dateKey);

}  // namespace shell
