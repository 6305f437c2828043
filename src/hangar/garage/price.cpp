/*
 * Builds the cost of an item, an upgrade step or a skin as amounts per wallet counter, then tests
 * or charges it against the stored balances. The Of functions chain Add calls that drop whatever
 * does not apply, so IsCovered, Shortfall and Pay see only real charges. IsCovered changes
 * nothing, while Pay writes the balances and saves them.
 */
#include "hangar/garage/price.h"

#include <algorithm>

#include "arsenal/records/ship_data.h"
#include "menu/wallet.h"

namespace ember {

Price Price::OfItem(const shipData& item) {
  return Price()
      .Add(Wallet::kCoinsKey, item.shipPrice, item.isCoin)
      .Add(Wallet::kDiamondsKey, item.shipPrice, item.isDiamond);
}

Price Price::OfPowerStep(const shipData& item) {
  const currency& step = item.powerUpdateCurrency.at(item.Level());
  return Price()
      .Add(Wallet::kCoinsKey, step.coinPrice)
      .Add(Wallet::kDiamondsKey, step.price, step.diamond)
      .Add(Wallet::kCrystalsKey, step.price, !step.diamond && (step.crystal || item.IsShip()))
      .Add(Wallet::kDroneCardsKey, step.price, item.isDrone && step.droneCard)
      .Add(Wallet::kShieldCardKey, step.price, item.isShield && step.shieldCard);
}

Price Price::OfFireStep(const shipData& ship, int gemKind) {
  const fireLevel& step = ship.fireUpdateCurrency.at(ship.fireLevel);
  return Price()
      .Add(Wallet::kCoinsKey, step.levelUpdatePrice)
      .Add(Wallet::kCrystalsKey, step.levelUpdateCrystal)
      .Add(Wallet::kDiamondsKey, step.levelUpdateDiamond)
      .Add(Wallet::GemKey(gemKind), step.levelUpdateGem);
}

Price Price::OfSkin(int diamonds, int gems, int gemKind) {
  return Price().Add(Wallet::kDiamondsKey, diamonds).Add(Wallet::GemKey(gemKind), gems);
}

// Amounts of 0 or less are left out, and a second charge on the same counter would replace the
// first, not add to it.
Price& Price::Add(const std::string& counter, int amount, bool charged) {
  if (charged && amount > 0) amounts[counter] = amount;
  return *this;
}

// A price with no amounts counts as covered.
bool Price::IsCovered() const {
  return std::ranges::all_of(amounts, [](const auto& due) { return Prefs::GetInt(due.first) >= due.second; });
}

std::vector<std::pair<std::string, int>> Price::Shortfall() const {
  std::vector<std::pair<std::string, int>> missing;
  for (const auto& [counter, amount] : amounts) {
    if (const int lacking = amount - Prefs::GetInt(counter); lacking > 0) missing.emplace_back(counter, lacking);
  }
  return missing;
}

void Price::Pay() const {
  for (const auto& [counter, amount] : amounts)
    Prefs::SetInt(counter, std::max(Prefs::GetInt(counter), amount) - amount);
  Prefs::Save();
}

}  // namespace ember
