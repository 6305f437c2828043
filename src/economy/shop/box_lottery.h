#pragma once

#include <string>
#include <vector>

namespace ember {

/// One slot of an opened loot box. The codes are 0 coins, 1 diamonds, 2 to 7 boosters, 8 to 17 start ships and
/// 18 to 27 gems.
struct BoxPrize {
  static constexpr int kCoins = 0;
  static constexpr int kDiamonds = 1;
  static constexpr int kFirstBooster = 2;
  static constexpr int kFirstShip = 8;
  static constexpr int kFirstGem = 18;
  static constexpr int kCodes = 28;

  /// The preference that it feeds.
  std::string Counter() const;
  /// "2.000" for coins, "x1" for anything else.
  std::string Label() const;

  int code = kCoins;
  int amount = 1;
};

// The last booster, the first and the last ship, and the last gem never come from a box.
std::vector<BoxPrize> DrawBlueBox();
std::vector<BoxPrize> DrawSilverBox();
std::vector<BoxPrize> DrawGoldBox();

}  // namespace ember
