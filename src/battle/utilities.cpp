/*
 * Draws chances and weighted picks, works out the camera's box, and moves times between the
 * preferences and text. A time is stored as its decimal tick count and parsed again on reading,
 * with the caller's default standing in when parsing fails. Each setter saves at once instead of
 * leaving that to its caller.
 */
#include "battle/utilities.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "platform/decimal.h"
#include "platform/prefs.h"

namespace ember {
namespace {

void SaveText(std::string_view key, const std::string& text) {
  Prefs::SetString(key, text);
  Prefs::Save();
}

std::string ClockText(int hours, int minutes, int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace

// The ends are settled without a draw, so 0 never succeeds and 1 never fails.
bool Utilities::Chance(float chance) { return chance > 0 && (chance >= 1 || ember::Random::Value() <= chance); }

bool Utilities::Chance(int chance) {
  constexpr int kCertain = 1000;
  // A chance of 1 succeeds on the draws 0 and 1, while 0 or less and 1000 or more need no draw.
  return chance >= 1 && (chance >= kCertain || ember::Random::Int(0, kCertain + 1) <= chance);
}

int Utilities::Random(std::span<const float> weights) {
  const float drawn = ember::Random::Float(0, std::accumulate(weights.begin(), weights.end(), 0.0F));
  float sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    // With weights 1 and 3 and 2.5 drawn, the sum 1 falls short and 4 reaches it, so the index is
    // 1.
    if (drawn <= sum) return static_cast<int>(i);
  }
  return -1;
}

Utilities::Bounds Utilities::GetCameraOrthographicBounds(const Camera& camera) {
  // With near 1 and far 101 the centre lies 51 along z from the camera and the box is 100 deep.
  return {camera.object().Position() + Vec3{0, 0, (camera.nearClip + camera.farClip) / 2},
          WithZ(camera.View().Size(), camera.farClip - camera.nearClip)};
}

TimeSpan Utilities::StringToTimeSpan(std::string_view text, TimeSpan fallback) {
  return TimeSpan(ParseDecimal<int64_t>(text).value_or(fallback.Ticks()));
}

DateTime Utilities::StringToDateTime(std::string_view text, DateTime fallback) {
  return DateTime::ParseTicks(text).value_or(fallback);
}

void Utilities::SetPlayerPref(std::string_view key, TimeSpan duration) { SaveText(key, TimeToString(duration)); }

void Utilities::SetPlayerPref(std::string_view key, DateTime point) { SaveText(key, TimeToString(point)); }

void Utilities::SetPlayerPref(std::string_view key, int value) {
  Prefs::SetInt(key, value);
  Prefs::Save();
}

TimeSpan Utilities::GetPlayerPrefTimeSpan(std::string_view key, TimeSpan defaultValue) {
  return StringToTimeSpan(Prefs::GetString(key), defaultValue);
}

DateTime Utilities::GetPlayerPrefDateTime(std::string_view key, DateTime defaultValue) {
  return StringToDateTime(Prefs::GetString(key), defaultValue);
}

bool Utilities::GetPlayerPrefBool(std::string_view key, bool defaultValue) {
  // Only a stored 1 reads as true; a 2 would be false.
  return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

std::string Utilities::FormatTime(DateTime point) { return ClockText(point.Hour(), point.Minute(), point.Second()); }

std::string Utilities::FormatTime(TimeSpan duration) {
  constexpr int kMostHours = 99;
  // Only the hours are capped: 4 days, 5 hours and 10 minutes make 101 hours and show as 99:10:00.
  return ClockText(std::min(duration.Days() * 24 + duration.Hours(), kMostHours), duration.Minutes(),
                   duration.Seconds());
}

}  // namespace ember
