#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "platform/date_time.h"

namespace ember {

class Camera;

/// Chances, weighted picks, the camera's box, and times kept in the preferences as decimal tick text.
struct Utilities {
  struct Bounds {
    Vec3 Min() const { return center - size / 2.0F; }
    Vec3 Max() const { return center + size / 2.0F; }

    Vec3 center{};
    Vec3 size{};
  };

  /// A fraction from 0 to 1.
  static bool Chance(float chance);
  /// Per mille. Both ends of the draw count, so the probability is (chance + 1) / 1001.
  static bool Chance(int chance);
  /// A weighted pick of an index; -1 without weights.
  static int Random(std::span<const float> weights);
  template <class Key>
  static Key Random(const std::vector<std::pair<Key, float>>& pairs) {
    std::vector<float> weights;
    weights.reserve(pairs.size());
    for (const auto& pair : pairs) weights.push_back(pair.second);
    const int index = Random(weights);
    return index < 0 ? Key{} : pairs[index].first;
  }

  static Bounds GetCameraOrthographicBounds(const Camera& camera);

  static std::string TimeToString(TimeSpan duration) { return std::to_string(duration.Ticks()); }
  static std::string TimeToString(DateTime point) { return std::to_string(point.Ticks()); }
  /// Text that is no tick count gives the fallback.
  static TimeSpan StringToTimeSpan(std::string_view text, TimeSpan fallback = {});
  static DateTime StringToDateTime(std::string_view text, DateTime fallback = {});

  /// Each of these saves.
  static void SetPlayerPref(std::string_view key, TimeSpan duration);
  static void SetPlayerPref(std::string_view key, DateTime point);
  static void SetPlayerPref(std::string_view key, int value);

  /// A missing or malformed value gives the default.
  static TimeSpan GetPlayerPrefTimeSpan(std::string_view key, TimeSpan defaultValue);
  static DateTime GetPlayerPrefDateTime(std::string_view key, DateTime defaultValue);
  static TimeSpan GetPlayerPrefTimeSpan(std::string_view key, std::string_view defaultText) {
    return GetPlayerPrefTimeSpan(key, StringToTimeSpan(defaultText));
  }
  static DateTime GetPlayerPrefDateTime(std::string_view key, std::string_view defaultText) {
    return GetPlayerPrefDateTime(key, StringToDateTime(defaultText));
  }
  static bool GetPlayerPrefBool(std::string_view key, bool defaultValue);

  /// "hh:mm:ss"; a duration shows 99 hours at most.
  static std::string FormatTime(DateTime point);
  static std::string FormatTime(TimeSpan duration);
};

}  // namespace ember
