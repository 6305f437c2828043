#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/prefs.h"

// Saves to start from, written into the preferences of a game that has not been started yet.

namespace ember {

using KeySet = std::set<std::string, std::less<>>;

/// A rich player who has cleared that many levels and owns every other ship, drone and shield.
void WriteAdvancedSave(int levelsCleared);

/// From now until the game quits, collects every key that it asks for, stored or not.
void CollectKeysRead(KeySet& keys);
/// Values that no preference should hold. Each is of the wrong type for most keys, and out of range for the rest.
const std::vector<PrefValue>& HostileValues();
void WritePreference(const std::string& key, const PrefValue& value);

}  // namespace ember
