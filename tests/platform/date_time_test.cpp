/*
 * Pins date arithmetic and parsing to known values, mostly at the edges: the first and last tick,
 * leap days, negative spans and text that is almost valid.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <climits>

namespace ember {
namespace {

TEST(DateTimeTest, TicksCountFromTheYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  // 719,162 days of 864,000,000,000 ticks, each tick being 100 ns.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(DateTime::kMaxTicks).ToIso(), "9999-12-31T23:59:59");
  EXPECT_EQ(DateTime(2024, 2, 28, 23, 30).AddHours(1).ToIso(), "2024-02-29T00:30:00");
  EXPECT_EQ(DateTime(2025, 3, 3, 9, 30).DayOfWeek(), Weekday::Monday);
}

TEST(DateTimeTest, SpanComponentsTruncateAndKeepTheirSign) {
  // The span is minus 2 days 4:05:06.9. Rounding down instead of towards zero would give -3 days.
  const TimeSpan span = DateTime(2025, 3, 1) - DateTime(2025, 3, 3, 4, 5, 6).AddSeconds(0.9);
  EXPECT_EQ((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()}),
            (std::array{-2, -4, -5, -6, -900}));
}

TEST(DateTimeTest, StoredNonsenseNeverOverflows) {
  EXPECT_FALSE(DateTime::TryMake(2025, 2, 29));
  // Cut to eight bits, 257 would pass for January.
  EXPECT_FALSE(DateTime::TryMake(2025, 257, 1));
  EXPECT_FALSE(DateTime::TryMake(INT_MAX, 1, 1));
  EXPECT_FALSE(DateTime::TryMake(2025, 1, 1, 24));
  // The fourth text is the first tick of the year 10000; the last does not fit into 64 bits.
  for (const char* text : {"", "-100", "12x", "3155378976000000000", "99999999999999999999"}) {
    EXPECT_FALSE(DateTime::ParseTicks(text)) << text;
  }
  EXPECT_EQ(DateTime(2025, 1, 1).AddDays(1e30).Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ((DateTime(2025, 1, 1) - TimeSpan(INT_MAX, 0, 0, 0)).Ticks(), 0);
}

TEST(DateTimeTest, ReadsIsoText) {
  const DateTime morning(2025, 3, 3, 9, 30);
  EXPECT_EQ(DateTime::ParseIso("2025-03-03"), morning.Date());
  EXPECT_EQ(DateTime::ParseIso("2025-03-03T09:30:00"), morning);
  // The final nanosecond is less than a tick and is dropped.
  EXPECT_EQ(DateTime::ParseIso("2025-03-03T09:30:00.250000001Z"), morning.AddSeconds(0.25));
  // 15:00 less 5:30 is 09:30 UTC, then turned into local time.
  EXPECT_EQ(DateTime::ParseIso("2025-03-03T15:00:00+05:30"), morning.ToLocal());
  EXPECT_EQ(DateTime::ParseIso("2025-03-03T01:30:00-0800"), morning.ToLocal());
  for (const char* text : {"", "soon", "2025-3-3", "2025-02-30", "2025-03-03T09", "2025-03-03T09:30:00Zx"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

}  // namespace
}  // namespace ember
