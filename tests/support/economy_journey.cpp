/*
 * Compares what the player owns with what the screen shows, in one common form: amounts by
 * preference key. Legend links pictures to counters; Inventory and GainSince use it to read the
 * preferences, and ShownOn to turn tiles into the same kind of map, so that a test can set a
 * promised reward against the real gain. The journey's methods set up a wallet, an absence or a
 * watched video.
 */
#include "support/economy_journey.h"

#include "economy/rewards/reward_items.h"
#include "engine/content/schema.h"
#include "hangar/map/start_ships.h"

namespace ember {
namespace {

/// Every picture that stands for something, with the counter that it stands for.
std::vector<std::pair<Picture, std::string>> Legend() {
  std::vector<std::pair<Picture, std::string>> legend = {{Picture::Named("menu/coins_small"), "Coins"},
                                                         {Picture::Named("menu/coins_medium"), "Coins"},
                                                         {Picture::Named("menu/coins_large"), "Coins"},
                                                         {Picture::Named("menu/diamonds"), "diamond"}};
  // Relies on the enumerators running from 0 to shieldCard without gaps.
  for (int number = 0; number <= static_cast<int>(specOfferEvent::shieldCard); ++number) {
    const auto kind = static_cast<specOfferEvent>(number);
    if (kind != specOfferEvent::autoGem) legend.emplace_back(LookOf(kind).icon, CounterOf(kind));
  }
  for (int ship = 0; ship < 10; ++ship) {
    legend.emplace_back(Picture::Named("ships/ship" + std::to_string(ship) + "_0"), StartShipCounter(ship));
  }
  return legend;
}

}  // namespace

Goods Inventory() {
  Goods goods;
  // The three coin pictures share a counter; assigning rather than adding keeps it from counting
  // three times.
  for (const auto& [picture, counter] : Legend()) goods[counter] = Prefs::GetInt(counter);
  return goods;
}

Goods GainSince(const Goods& before) {
  Goods gain;
  for (const auto& [counter, had] : before) {
    // Spending gives a negative amount, and counters missing from `before` are not looked at.
    if (Prefs::GetInt(counter) != had) gain[counter] = Prefs::GetInt(counter) - had;
  }
  return gain;
}

Goods ShownOn(const std::vector<Object*>& tiles) {
  Goods shown;
  const auto legend = Legend();
  for (const Object* tile : tiles) {
    if (!tile->IsActive()) continue;
    const Picture& picture = tile->FindChild("icon")->Get<Image>().picture;
    const auto meaning = std::ranges::find_if(legend, [&](const auto& entry) { return entry.first == picture; });
    std::string digits = tile->FindChild("amount")->Get<Text>().text;
    // "x1.500" becomes 1500. A text without digits makes stoi throw.
    std::erase_if(digits, [](char letter) { return letter == 'x' || letter == '.'; });
    // Tiles of the same counter add up: 100 and 50 coins give 150.
    shown[meaning == legend.end() ? "unknown" : meaning->second] += std::stoi(digits);
  }
  return shown;
}

void EconomyJourney::Own(const Goods& goods) {
  // Else the first launch would empty the wallet.
  Prefs::SetInt("crystals", 0);
  for (const auto& [counter, amount] : goods) Prefs::SetInt(counter, amount);
}

void EconomyJourney::ComeBackAfter(TimeSpan away) {
  game->SetFocus(false);
  // The clock moves while the game is out of focus, so the time counts as an absence.
  Device::Current().AdvanceClock(away);
  game->SetFocus(true);
  game->Run(0.3F);
}

void EconomyJourney::Watch(std::string_view button) {
  Tap(button, 15);
  game->Run(4);
}

}  // namespace ember
