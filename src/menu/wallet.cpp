/*
 * Keeps each balance as an integer preference, tells which keys are counters, and writes amounts
 * out for the player. Writes go through `Store`, which saves at once. `WriteFirstRunDefaults`
 * fills in only what a save does not have yet, so it leaves the balances of an existing one alone.
 */
#include "menu/wallet.h"

#include <algorithm>

namespace ember {
namespace {

constexpr int kStartShips = 10;

// `otherCurrencies` goes alike to crystals, diamonds, drone cards, shield cards and each kind of
// gem, and `boosters` to each of the six booster items.
struct Endowment {
  int coins;
  int otherCurrencies;
  int startShips;
  int boosters;
};
constexpr Endowment kPlayerEndowment{0, 0, 0, 1};
constexpr Endowment kDeveloperEndowment{5'000'000, 1000, 10, 100};

// The first five repeat the key constants of `Wallet` and must be spelled the same. Gems and start
// ships are matched by `IsNumberedCounter` instead.
constexpr std::string_view kCounters[] = {"Coins",
                                          "diamond",
                                          "crystals",
                                          "droneCard",
                                          "shieldCard",
                                          "blueLootBox",
                                          "silverLootBox",
                                          "goldLootBox",
                                          "Inventory_Bullet",
                                          "Inventory_superPower",
                                          "Inventory_extraLife",
                                          "Inventory_Shield",
                                          "Inventory_Bomb",
                                          "Inventory_Retarder"};

/// "gem0" to "gem9", and "Inventory_startShip1" to "Inventory_startShip9".
bool IsNumberedCounter(std::string_view key) {
  const auto numbered = [key](std::string_view prefix, char first) {
    // The length allows exactly one digit, so "gem10" is no counter, and it also keeps `back` from
    // being called on an empty key. More than ten kinds of gem would need a wider test.
    return key.size() == prefix.size() + 1 && key.starts_with(prefix) && key.back() >= first && key.back() <= '9';
  };
  return numbered("gem", '0') || numbered("Inventory_startShip", '1');
}

}  // namespace

bool Wallet::IsCounter(std::string_view key) {
  return IsNumberedCounter(key) || std::ranges::find(kCounters, key) != std::end(kCounters);
}

void Wallet::Store(std::string_view key, int value) {
  Prefs::SetInt(key, value);
  Prefs::Save();
}

std::string Wallet::FormatAmount(int amount) {
  constexpr size_t kGroup = 3;
  const std::string digits = std::to_string(amount);
  const size_t first = amount < 0 ? 1 : 0;
  std::string text = digits.substr(0, first);
  for (size_t place = first; place < digits.size(); ++place) {
    // A dot goes in wherever a multiple of three digits is still to come: in 12500 that is before
    // the third digit, giving "12.500". The first digit is exempt, so -125 does not become
    // "-.125".
    if (place > first && (digits.size() - place) % kGroup == 0) text += '.';
    text += digits[place];
  }
  return text;
}

std::string Wallet::FormatHeaderCoins(int amount) {
  constexpr size_t kLongestGrouped = 7;
  const std::string plain = std::to_string(amount);
  // Counts characters, a minus sign included: 1234567 becomes "1.234.567", while 12345678 stays
  // plain.
  return plain.size() > kLongestGrouped ? plain : FormatAmount(amount);
}

void Wallet::WriteFirstRunDefaults(bool developer) {
  const Endowment& endowment = developer ? kDeveloperEndowment : kPlayerEndowment;
  // The presence of a key is tested and not its value, because a player's currencies start at 0.
  // The crystals' key stands for all the currencies, coins and gems included.
  if (!Prefs::HasKey(kCrystalsKey)) {
    SetCoins(endowment.coins);
    for (const char* key : {kCrystalsKey, kDiamondsKey, kDroneCardsKey, kShieldCardKey}) {
      Store(key, endowment.otherCurrencies);
    }
    for (int kind = 0; kind < kGemKinds; ++kind) SetGem(kind, endowment.otherCurrencies);
  }
  // Ship 1's key stands for all ten ships.
  if (!Prefs::HasKey("Inventory_startShip1")) {
    for (int ship = 0; ship < kStartShips; ++ship) {
      Store("Inventory_startShip" + std::to_string(ship), endowment.startShips);
    }
  }
  for (const char* key : {"Inventory_superPower", "Inventory_extraLife", "Inventory_Bullet", "Inventory_Shield",
                          "Inventory_Bomb", "Inventory_Retarder"}) {
    // Boosters are tested one by one, so a save that has only some of them gets just the others.
    if (!Prefs::HasKey(key)) Store(key, endowment.boosters);
  }
}

}  // namespace ember
