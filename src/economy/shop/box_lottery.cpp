/*
 * Draws the contents of the blue, silver and gold boxes and translates each prize into its counter
 * and label. A prize is a code in consecutive ranges, running from currency through boosters and
 * ships to gems, so drawing a kind means drawing a number within its range.
 */
#include "economy/shop/box_lottery.h"

#include "economy/rewards/reward_items.h"
#include "engine/math/random.h"
#include "hangar/map/start_ships.h"
#include "menu/wallet.h"

namespace ember {
namespace {

constexpr BoxPrize kFewCoins{BoxPrize::kCoins, 2000};
constexpr BoxPrize kManyCoins{BoxPrize::kCoins, 5000};
constexpr BoxPrize kOneDiamond{BoxPrize::kDiamonds, 1};
constexpr BoxPrize kTwoDiamonds{BoxPrize::kDiamonds, 2};

int Percentile() { return Random::Int(0, 100); }
BoxPrize AnyBooster() { return {Random::Int(BoxPrize::kFirstBooster, BoxPrize::kFirstShip - 1)}; }
// Starts one past `kFirstShip`, so the first ship's code is never drawn.
BoxPrize AnyShip() { return {Random::Int(BoxPrize::kFirstShip + 1, BoxPrize::kFirstGem - 1)}; }
BoxPrize AnyGem() { return {Random::Int(BoxPrize::kFirstGem, BoxPrize::kCodes - 1)}; }
BoxPrize GemOrBooster() { return Percentile() < 50 ? AnyGem() : AnyBooster(); }

// A draw of 32 still gives coins, 33 to 66 a diamond, and 67 or more a booster.
BoxPrize LastSilverSlot() {
  const int draw = Percentile();
  if (draw <= 32) return kFewCoins;
  return draw <= 66 ? kOneDiamond : AnyBooster();
}

BoxPrize GoldSlot() {
  const int draw = Percentile();
  if (draw < 50) return AnyGem();
  return draw < 75 ? kTwoDiamonds : kManyCoins;
}

}  // namespace

// The ranges are tested from the top down, so each test needs only its lower bound. A booster's
// offset is its `specOfferEvent` number: the first, 0, is `firePower`, so the boosters must stay
// at the front of that enum.
std::string BoxPrize::Counter() const {
  if (code >= kFirstGem) return Wallet::GemKey(code - kFirstGem);
  if (code >= kFirstShip) return StartShipCounter(code - kFirstShip);
  if (code >= kFirstBooster) return CounterOf(static_cast<specOfferEvent>(code - kFirstBooster));
  return code == kCoins ? Wallet::kCoinsKey : Wallet::kDiamondsKey;
}

std::string BoxPrize::Label() const {
  return code == kCoins ? Wallet::FormatAmount(amount) : "x" + Wallet::FormatAmount(amount);
}

std::vector<BoxPrize> DrawBlueBox() { return {Percentile() < 50 ? kFewCoins : kOneDiamond, AnyBooster(), AnyShip()}; }

std::vector<BoxPrize> DrawSilverBox() {
  return {Percentile() < 50 ? kManyCoins : kTwoDiamonds, GemOrBooster(), GemOrBooster(), LastSilverSlot()};
}

// The slots are drawn independently, so a box can hold the same prize more than once.
std::vector<BoxPrize> DrawGoldBox() { return {GoldSlot(), GoldSlot(), GoldSlot(), GoldSlot(), GoldSlot()}; }

}  // namespace ember
