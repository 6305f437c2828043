#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A signed length of time in ticks of 100 ns. Its components truncate towards zero and keep their sign. Arithmetic
/// stops at the ends of the range instead of overflowing, because spans are made from stored numbers.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
  TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  TimeSpan(int days, int hours, int minutes, int seconds);

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr int64_t Ticks() const { return ticks; }
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const { return *this + -other; }
  TimeSpan operator-() const { return TimeSpan(ticks == INT64_MIN ? INT64_MAX : -ticks); }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day without a zone, in ticks from 1 January of year 1. It always lies in the years 1 to 9999:
/// ticks and arithmetic stop at the ends.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : ticks(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks) {}
  /// Throws std::out_of_range unless `IsValid`; use `TryMake` for stored numbers.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Reads decimal tick text. Malformed text and ticks out of range give none.
  static std::optional<DateTime> ParseTicks(std::string_view text);
  /// Reads ISO 8601. With "Z" or no zone the time is taken as written; with an offset it is converted to local time.
  static std::optional<DateTime> ParseIso(std::string_view text);

  /// The current device's clock, which may be simulated.
  static DateTime Now();
  /// The machine's own local time, whatever a device simulates.
  static DateTime SystemNow();

  constexpr int64_t Ticks() const { return ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  Weekday DayOfWeek() const { return static_cast<Weekday>((ticks / kTicksPerDay + 1) % 7); }
  DateTime Date() const { return DateTime(ticks - ticks % kTicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % kTicksPerDay); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  DateTime ToLocal() const;
  /// As in "2025-03-03T09:30:00".
  std::string ToIso() const;

  DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).Ticks()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks = 0;
};

}  // namespace ember
