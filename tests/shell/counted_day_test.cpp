/*
 * Launches an empty world on a chosen date, calls CountNewDay and compares its answer with the two
 * stored numbers, the day of the month and the whole date. Each case has a temporary folder of its
 * own, so no record leaks into the next. Where a test plants an old or damaged record, it does so
 * after the launch and before the call.
 */
#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "shell/counted_day.h"
#include "support/game_test.h"

namespace {

using namespace engine;

constexpr const char* kDay = "day";
constexpr const char* kDate = "dayDate";

/// An empty world launched on `date` with these saves.
class Launch : public TestGame {
 public:
  Launch(const TemporaryFolder& saves, Date date)
      : TestGame({.dataFolder = saves.Path(), .date = date, .firstScene = std::nullopt}) {}
};

bool StoredAs(Date date) { return prefs::GetInt(kDay) == date.day && prefs::GetInt(kDate) == shell::DateNumber(date); }

TEST(CountedDay, IsNewOnlyOnALaterWholeDate) {
  // The pairs are picked so that the day of the month alone would mislead: 29 December and 29
  // January share a day yet count as two, while 30 December has the higher day but lies before 29
  // January and does not count.
  const std::tuple<Date, Date, bool> visits[] = {
      {{2025, 12, 29}, {2026, 1, 29}, true}, {{2026, 1, 31}, {2026, 2, 1}, true},
      {{2025, 12, 31}, {2026, 1, 1}, true},  {{2026, 1, 29}, {2026, 1, 29}, false},
      {{2026, 1, 29}, {2026, 1, 28}, false}, {{2026, 1, 29}, {2025, 12, 30}, false},
  };
  for (const auto& [first, then, counts] : visits) {
    const TemporaryFolder saves;
    {
      // The inner scope ends the first launch before the second begins on the same folder, which
      // is how the second visit finds the first one's record.
      const Launch game(saves, first);
      EXPECT_TRUE(shell::CountNewDay(kDay, kDate));
    }
    const Launch game(saves, then);
    const std::string visit =
        std::to_string(shell::DateNumber(first)) + " then " + std::to_string(shell::DateNumber(then));
    EXPECT_EQ(shell::CountNewDay(kDay, kDate), counts) << visit;
    EXPECT_TRUE(StoredAs(counts ? then : first)) << visit;  // A clock put back keeps the day already counted.
  }
}

TEST(CountedDay, ASaveWithoutTheWholeDateGoesByTheDayOfTheMonthOnce) {
  struct Case {
    int storedDay;
    int storedDate;  // 0: absent
    Date today;
    bool counts;
  };
  // In the last two cases the stored day 30 disagrees with the stored date's 29, and the day wins:
  // a visit on the 30th is taken as counted already, one on the 31st is new.
  const Case cases[] = {
      {0, 0, {2026, 1, 29}, true},            // never counted
      {28, 0, {2026, 1, 29}, true},           // a save from before whole dates were kept
      {29, 0, {2026, 1, 29}, false},          // the same, counted today or on a 29th before
      {30, 20251229, {2025, 12, 30}, false},  // an older build counted the 30th since
      {30, 20251229, {2025, 12, 31}, true},
  };
  for (const Case& c : cases) {
    const TemporaryFolder saves;
    const Launch game(saves, c.today);
    if (c.storedDay != 0) prefs::SetInt(kDay, c.storedDay);
    if (c.storedDate != 0) prefs::SetInt(kDate, c.storedDate);
    EXPECT_EQ(shell::CountNewDay(kDay, kDate), c.counts) << c.storedDay << " " << c.storedDate;
    // Today is stored even when it did not count, so the whole date is complete from here on and
    // the fallback to the day of the month is not needed again.
    EXPECT_TRUE(StoredAs(c.today)) << c.storedDay << " " << c.storedDate;
  }
}

TEST(CountedDay, ADamagedRecordIsNamedAndReadAsAbsent) {
  struct Case {
    Value storedDay;
    Value storedDate;
    Value lastAdvance;  // the daily reward's
    Date today;
    bool counts;
    const char* named;  // the key that a warning names, if any
  };
  // A valid date decides alone when the day is damaged: 99 with 20260115 does not count on the
  // 15th but does on the 16th. With the date absent, the reward's date can veto: 20260125 lies
  // after 22 January, so day 20 does not count as earlier, whereas 20260120 lets it.
  const Case cases[] = {
      {15, 99999999, {}, {2026, 1, 20}, true, kDate},  // no date, rather than one far ahead
      {15, 20261315, {}, {2026, 6, 20}, true, kDate},
      {99, 99999999, {}, {2026, 6, 20}, true, kDay},   // both damaged
      {-5, 20260115, {}, {2026, 1, 15}, false, kDay},  // no older build writes such a day
      {99, 20260115, {}, {2026, 1, 15}, false, kDay},
      {99, 20260115, {}, {2026, 1, 16}, true, kDay},
      {"15", {}, {}, {2026, 1, 16}, true, kDay},
      {20, {}, 20260125, {2026, 1, 22}, false, nullptr},  // a save from before whole dates, the clock put back
      {20, {}, 20260120, {2026, 1, 22}, true, nullptr},
      {20, {}, 99999999, {2026, 1, 22}, true, shell::kRewardDateKey},
  };
  for (const Case& c : cases) {
    const TemporaryFolder saves;
    const Launch game(saves, c.today);
    prefs::SetRaw(kDay, c.storedDay);
    prefs::SetRaw(kDate, c.storedDate);
    prefs::SetRaw(shell::kRewardDateKey, c.lastAdvance);
    const std::string visit = c.storedDay.ToJson() + " " + c.storedDate.ToJson() + " " + c.lastAdvance.ToJson();
    EXPECT_EQ(shell::CountNewDay(kDay, kDate), c.counts) << visit;
    if (c.counts) {
      EXPECT_TRUE(StoredAs(c.today)) << visit;
    } else {
      // A visit that does not count leaves the stored date exactly as it was, an absent one
      // included.
      EXPECT_EQ(prefs::GetRaw(kDate), c.storedDate) << visit;
    }
    if (c.named != nullptr) {
      // The quotes are part of the match because "day" is also the beginning of "dayDate", and a
      // warning about the date would otherwise pass for one about the day.
      EXPECT_THAT(game.Warnings(), testing::Contains(testing::HasSubstr("\"" + std::string(c.named) + "\""))) << visit;
    } else {
      EXPECT_THAT(game.Warnings(), testing::IsEmpty()) << visit;
    }
  }
}

TEST(CountedDay, WhenNothingTellsWhetherTodayWasCountedTheNextDayIsTheFirstToCount) {
  const TemporaryFolder saves;
  const Value damaged("x");
  {
    const Launch game(saves, {2026, 1, 15});
    prefs::SetRaw(kDay, damaged);
    prefs::SetRaw(kDate, damaged);
    // With the reward's date damaged too, no witness is left, unlike the case of 99 and 99999999
    // above, which still counts. Today is refused but stored, so the 16th has a valid date to be
    // compared with.
    prefs::SetRaw(shell::kRewardDateKey, damaged);
    EXPECT_FALSE(shell::CountNewDay(kDay, kDate));
    EXPECT_TRUE(StoredAs({2026, 1, 15}));
  }
  const Launch game(saves, {2026, 1, 16});
  EXPECT_TRUE(shell::CountNewDay(kDay, kDate));
}

}  // namespace
