/*
 * Turns calendar dates, ISO 8601 text, seconds and the system clock into counts of 100 ns ticks
 * and back. The calendar itself is left to std::chrono, which counts days from 1970, so
 * conversions shift by the days between year 1 and then. ParseIso runs an IsoReader over the text
 * and judges the result once, at the end. A DateTime holds no zone: ToLocal takes its value as
 * UTC, so applying it twice would shift the time twice.
 */
#include "platform/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/decimal.h"
#include "platform/device.h"

namespace ember {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kUnixEpochDays = 719'162;
constexpr int64_t kUnixEpochTicks = kUnixEpochDays * kTicksPerDay;

chrono::year_month_day Calendar(int year, int month, int day) { return chrono::year(year) / month / day; }

chrono::year_month_day Calendar(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kUnixEpochDays));
}

// The offset is the one in force at that moment, so summer time counts. A time the system cannot
// convert gets no offset.
TimeSpan ZoneOffsetAt(DateTime utc) {
  const std::time_t seconds = (utc.Ticks() - kUnixEpochTicks) / kTicksPerSecond;
  std::tm local{};
  return TimeSpan(localtime_r(&seconds, &local) ? local.tm_gmtoff * kTicksPerSecond : 0);
}

/// Takes the pieces of an ISO 8601 text from its front, and remembers whether any was missing.
struct IsoReader {
  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

  bool Skip(char mark) {
    if (!rest.starts_with(mark)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Too few digits set `failed`, but reading goes on: "25-" read for four digits gives 25, so the
  // caller must check `failed` before using the values.
  int Digits(int count) {
    int value = 0;
    for (; count > 0 && AtDigit(); --count, rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
    failed |= count > 0;
    return value;
  }

  int Pair(char mark) {
    failed |= !Skip(mark);
    return Digits(2);
  }

  TimeSpan Fraction() {
    if (!Skip('.')) return {};
    failed |= !AtDigit();
    int64_t ticks = 0;
    // Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
    // 2,500,000 ticks. After the seventh digit the unit is 0, so further digits are consumed
    // without effect.
    for (int64_t unit = kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * Digits(1);
    return TimeSpan(ticks);
  }

  // None stands for "Z" or no zone and differs from a written "+00:00", which ParseIso still
  // converts to local time. "+05:30", "+0530" and "+05" are all read.
  std::optional<TimeSpan> Offset() {
    const bool west = Skip('-');
    if (!west && !Skip('+')) {
      Skip('Z');
      return std::nullopt;
    }
    const int hours = Digits(2);
    const int minutes = Skip(':') || AtDigit() ? Digits(2) : 0;
    failed |= hours > 14 || minutes > 59;
    const TimeSpan offset(hours, minutes, 0);
    return west ? -offset : offset;
  }

  std::string_view rest;
  bool failed = false;
};

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromSeconds(days * 86400.0 + hours * 3600.0 + minutes * 60.0 + seconds)) {}

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr int64_t kMostSeconds = INT64_MAX / kTicksPerSecond;
  if (std::isnan(seconds)) return {};
  if (std::abs(seconds) >= kMostSeconds) return TimeSpan(seconds > 0 ? INT64_MAX : INT64_MIN);
  const auto whole = static_cast<int64_t>(seconds);
  // Whole seconds are multiplied as integers, since a double cannot hold large tick counts
  // exactly, and just the remainder is rounded: 1.5 gives 10,000,000 + 5,000,000.
  return TimeSpan(whole * kTicksPerSecond + std::llround((seconds - static_cast<double>(whole)) * kTicksPerSecond));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  // A sum overflows only when both signs agree, so the sign of one tells at which end to stop.
  if (__builtin_add_overflow(ticks, other.ticks, &sum)) sum = ticks > 0 ? INT64_MAX : INT64_MIN;
  return TimeSpan(sum);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!IsValid(year, month, day, hour, minute, second)) {
    throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const int64_t days = chrono::sys_days(Calendar(year, month, day)).time_since_epoch().count();
  ticks = kUnixEpochTicks + days * kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The plain ranges are tested before the calendar sees the numbers; ok() then turns down days
  // such as 29 February 2023.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && Calendar(year, month, day).ok() &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second) {
  if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
  const auto ticks = ParseDecimal<int64_t>(text);
  // Tested here because the DateTime constructor would move such a value to the nearest end
  // instead of rejecting it.
  if (!ticks || *ticks < 0 || *ticks > kMaxTicks) return std::nullopt;
  return DateTime(*ticks);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  IsoReader reader{text};
  const int year = reader.Digits(4);
  const int month = reader.Pair('-');
  const int day = reader.Pair('-');
  const bool timed = reader.Skip('T') || reader.Skip(' ');
  const int hour = timed ? reader.Digits(2) : 0;
  const int minute = timed ? reader.Pair(':') : 0;
  const int second = timed && reader.Skip(':') ? reader.Digits(2) : 0;
  const TimeSpan fraction = reader.Fraction();
  const auto offset = reader.Offset();
  const auto written = TryMake(year, month, day, hour, minute, second);
  if (!written || reader.failed || !reader.rest.empty()) return std::nullopt;
  // Subtracting the offset gives UTC: 09:30 with "+02:00" is 07:30, which is then moved to the
  // local zone.
  return offset ? (*written + fraction - *offset).ToLocal() : *written + fraction;
}

DateTime DateTime::Now() { return Device::Exists() ? Device::Current().Now() : SystemNow(); }

DateTime DateTime::SystemNow() {
  using Ticks = chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  const Ticks sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
  return DateTime(kUnixEpochTicks + sinceEpoch.count()).ToLocal();
}

int DateTime::Year() const { return static_cast<int>(Calendar(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks).day())); }

DateTime DateTime::ToLocal() const { return *this + ZoneOffsetAt(*this); }

std::string DateTime::ToIso() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace ember
