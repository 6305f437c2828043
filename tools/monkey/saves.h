#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/prefs.h"

// Saves to start from, written into the preferences of a game that has not been started yet.

namespace ember {

/// A rich player who has cleared that many levels and owns every other ship, drone and shield.
void WriteAdvancedSave(int levelsCleared);

/// Values that no preference should hold. Each is of the wrong type for most keys, and out of range for the rest.
const std::vector<PrefValue>& HostileValues();

/// Spoils keys without knowing them beforehand. Until the game quits, `choose` is asked once about each key, just
/// before the game first reads it, unless the game has given it a new value by then. Its answer, if any, is stored.
void SpoilKeysAsTheyAreRead(std::function<std::optional<PrefValue>(std::string_view key)> choose);

}  // namespace ember
