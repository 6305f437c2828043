#pragma once

#include "platform/prefs.h"

/// The preferences that say which boosters the ship carries in this battle.
namespace ember::booster {

inline constexpr const char* kShield = "Inventory_Shield_Active";
inline constexpr const char* kBomb = "Inventory_Bomb_Active";
inline constexpr const char* kRetarder = "Inventory_Retarder_Active";

inline bool IsCarried(const char* flag) { return Prefs::GetInt(flag) == 1; }

inline void SetCarried(const char* flag, bool carried) {
  Prefs::SetInt(flag, carried ? 1 : 0);
  Prefs::Save();
}

/// In survival and one-to-one play a booster pickup waits on its button; elsewhere it goes off at once.
bool PickupsAreKept();

}  // namespace ember::booster
