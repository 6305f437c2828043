#pragma once

#include <cstdint>
#include <optional>

#include "platform/prefs.h"

namespace ember {

/// A stored number beyond the 32-bit range reads as the nearest bound: a damaged save must never wrap round into a
/// small or a negative amount.
int NearestInt(int64_t value);

/// What a count of something the player owns reads as, whatever type a damaged save gave it: a float or a numeric text
/// as its whole part, and anything below 0 as 0. Other text is no count.
std::optional<int> CountIn(const PrefValue& value);

}  // namespace ember
