/*
 * Brings stored numbers into the range of int by clamping them before the cast.
 */
#include "platform/stored_integer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/decimal.h"

namespace ember {
namespace {

std::optional<int> CountOf(double number) {
  // std::clamp would let NaN through, and casting that to int is undefined.
  if (std::isnan(number)) return std::nullopt;
  // 2.9 gives 2, -3.5 gives 0 and 1e12 gives INT_MAX.
  return static_cast<int>(std::clamp(std::trunc(number), 0.0, double{INT_MAX}));
}

}  // namespace

int NearestInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

std::optional<int> CountIn(const PrefValue& value) {
  if (const int* whole = std::get_if<int>(&value)) return std::max(*whole, 0);
  if (const float* number = std::get_if<float>(&value)) return CountOf(*number);
  const std::optional<double> number = ParseDecimal<double>(std::get<std::string>(value));
  return number ? CountOf(*number) : std::nullopt;
}

}  // namespace ember
