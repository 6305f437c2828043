#pragma once

#include "platform/prefs.h"

/// The preferences that say which boosters the ship carries in this battle.
namespace ember::booster {

inline constexpr const char* kShield = "Inventory_Shield_Active";
inline constexpr const char* kBomb = "Inventory_Bomb_Active";
inline constexpr const char* kRetarder = "Inventory_Retarder_Active";
/// 1 while those flags hold what the pre-battle panel reserved, so that a killed game gives it back. A battle lowers
/// it as it takes them over: from then on its pickups raise the flags too and slow motion is spent without lowering
/// its flag, so what a kill leaves behind is no longer a reservation.
inline constexpr const char* kReservedOnPanel = "Booster_Reserved";

inline bool IsCarried(const char* flag) { return Prefs::GetInt(flag) == 1; }

inline void SetCarried(const char* flag, bool carried) {
  Prefs::SetInt(flag, carried ? 1 : 0);
  Prefs::Save();
}

/// The battle's part of the hand-over: what the panel reserved is spent from now on, whatever becomes of the battle.
inline void TakeReservations() {
  if (IsCarried(kReservedOnPanel)) SetCarried(kReservedOnPanel, false);
}

/// In survival and one-to-one play a booster pickup waits on its button; elsewhere it goes off at once.
bool PickupsAreKept();

}  // namespace ember::booster
