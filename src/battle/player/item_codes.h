#pragma once

/// The arguments of `Player::ChangeStypeGun`. The codes 0 to 7 are the first eight ship variants.
namespace ember::item_code {

/// From here on, codes apply only to a ship with `newShip`.
inline constexpr int kFirstGated = 3;
inline constexpr int kShieldBooster = 8;
inline constexpr int kBombBooster = 9;
inline constexpr int kCoins = 10;
inline constexpr int kDiamonds = 11;
inline constexpr int kGem = 12;
inline constexpr int kShip8 = 13;
inline constexpr int kShip9 = 14;
inline constexpr int kFirstDrone = 15;
inline constexpr int kFirstShield = 25;
inline constexpr int kLastShield = 34;
inline constexpr int kSkinLevel = 40;
inline constexpr int kDroneCards = 66;
inline constexpr int kShieldCards = 67;

}  // namespace ember::item_code
