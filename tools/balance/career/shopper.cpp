/*
 * Visits the garage after a battle and buys in a fixed order: the first shield and drone, one
 * chosen ship with its power and fire, a shield for the strongest ship, a skin, and last a skill
 * spin from home. Buy judges a purchase by the change in the preferences and collects the names in
 * a list, which Spend hands over and empties.
 */
#include "balance/career/shopper.h"

#include "arsenal/records/ship_data.h"
#include "balance/career/menus.h"
#include "balance/career/ship_choice.h"
#include "balance/equipment.h"
#include "economy/wheels/game_skills_controller.h"
#include "engine/core.h"
#include "hangar/garage/panel_carousel.h"
#include "hangar/map/adventure_progress.h"
#include "menu/wallet.h"
#include "playtest/driver.h"

namespace ember {
namespace {

/// How many wins ahead the player plans.
constexpr int kWinsAhead = 4;
/// A shield's or drone's step is bought once a win pays for so many.
constexpr int kStepsPerWin = 4;
/// A spin may take this share of the wallet, and while there is a ship to save for, little more than a win pays.
constexpr int kWalletsPerSpin = 3;
constexpr float kSpinSeconds = 12;
constexpr float kSlideSeconds = 0.6F;

// Completed levels double as the index of the next one. The limit keeps the index valid once the
// campaign is finished.
int NextReward() { return adventure::Reward(std::min(adventure::Completed(), adventure::kLevelCount - 1)); }

}  // namespace

void Shopper::ChooseStageSet() {
  menus.Tap("setup.setGarageUI");
  ShowCard(0);
  menus.Tap("choices/stage0");
  menus.GoHome();
}

std::vector<std::string> Shopper::Spend() {
  // Plans with future wins: 500 coins and a reward of 200 count as 1300. The ship may thus be out
  // of reach today, and the coins are then kept for it.
  const int ship = ShipWorthImproving(Wallet::Coins() + kWinsAhead * NextReward());
  menus.Tap("setup.setGarageUI");
  ImproveEscort("tabs/Shields", ShieldRecord(0), ShieldRecord(0).ShieldLevelKey(), "buyShieldUpdate");
  ImproveEscort("tabs/Drones", DroneRecord(0), DroneRecord(0).DroneLevelKey(), "buyDroneUpdate");
  menus.Tap("tabs/Ships");
  ImproveShip(ship);
  // Asked again after the purchases, since a new or improved ship may now be the strongest.
  FitShield(StrongestShip());
  if (IsOwned(ShipRecord(ship))) BuySkin(ship);
  menus.GoHome();
  // While the planned ship is still to be bought, its coins are not put at risk on the wheel.
  if (IsOwned(ShipRecord(ship))) SpinForSkills();
  return std::exchange(bought, {});
}

void Shopper::ImproveEscort(std::string_view tab, const shipData& item, const std::string& levelKey,
                            std::string_view upgrade) {
  menus.Tap(tab);
  ShowCard(0);
  if (!IsOwned(item)) {
    // With a reward of 400, a step may cost up to 100. One visit buys at most one step.
    Buy("garageSetup.buyShip", item.OwnedKey(), item.shipName);
  } else if (item.powerUpdateCurrency.at(Prefs::GetInt(levelKey, 1)).coinPrice <= NextReward() / kStepsPerWin) {
    Buy(upgrade, levelKey, item.shipName + " level");
  }
}

void Shopper::ImproveShip(int ship) {
  const shipData& record = ShipRecord(ship);
  ShowCard(ship);
  if (!IsOwned(record) && !Buy("garageSetup.buyShip", record.OwnedKey(), record.shipName)) return;
  // Both answer false when nothing was bought, which ends the loop below. Fire goes first once
  // power reaches twice the fire level plus six, so at power 6 for fire 0 and power 8 for fire 1.
  // Otherwise power is tried first, and fire if that fails.
  const auto buyPower = [&] { return Buy("buyPowerUpdate", record.PowerKey(), record.shipName + " power"); };
  const auto buyFire = [&] { return Buy("buyFireLevel", record.FireLevelKey(), record.shipName + " fire"); };
  // A fire step only lifts the ceiling, so it comes after the first few power steps.
  const auto isFireDue = [ship] { return Equipment::Saved(ship).power >= 2 * Equipment::Saved(ship).fire + 6; };
  while ((isFireDue() && buyFire()) || buyPower() || buyFire()) continue;
}

void Shopper::BuySkin(int ship) {
  const int skin = Equipment::Saved(ship).skin + 1;
  if (skin > Equipment::kBestSkin) return;
  ShowCard(ship);
  menus.Tap("stage/skins");
  ShowCard(skin);
  if (menus.TapIfOffered("buySkin")) {
    // Buy wraps the tap that puts the skin on, because that is where a change of the ship's skin
    // preference is expected.
    Buy("garageSetup.setSkin", ShipRecord(ship).SkinKey(), ShipRecord(ship).shipName + " skin");
  }
}

void Shopper::FitShield(int ship) {
  // The number of the first shield is 0, which is also what a missing preference reads as. Only
  // the presence of the key tells that a shield is fitted.
  if (!IsOwned(ShieldRecord(0)) || Prefs::HasKey(ShipRecord(ship).ShieldKey())) return;
  ShowCard(ship);
  menus.Tap("stage/shield");
  menus.Tap("window/buttons/0");
  menus.Tap("window/done");
}

void Shopper::SpinForSkills() {
  const int price = gameSkillsController::SpinPrice();
  const bool isSaving = StrongestShip() < Equipment::kKinds - 1;
  // A price of 300 needs 900 coins in the wallet and, until the last ship is the strongest, a
  // reward of at least 200.
  if (Wallet::Coins() < kWalletsPerSpin * price || (isSaving && price > NextReward() * 3 / 2)) return;
  if (!menus.TapIfOffered("setup.setGameSkillWheel_gameState")) return;
  menus.Tap("gameSkillsController.SpinWheel");
  menus.game.Run(kSpinSeconds);
  bought.emplace_back("skill spin");
  menus.GoHome();
}

void Shopper::ShowCard(int number) {
  menus.game.Run(kSlideSeconds);
  // The position is read once and then counted along, one tap per card: from 2 to 5 takes three
  // taps on next.
  for (int card = PanelCarousel::instance->TargetPanel; card != number; card += card < number ? 1 : -1) {
    menus.Tap(card < number ? "carousel/next" : "carousel/previous");
    menus.game.Run(kSlideSeconds);
  }
}

bool Shopper::Buy(std::string_view button, const std::string& key, const std::string& goods) {
  const int before = Prefs::GetInt(key);
  // A button can be offered and still buy nothing, so the preference decides. Without this check
  // the loop in ImproveShip could go on forever.
  if (!menus.TapIfOffered(button) || Prefs::GetInt(key) == before) return false;
  if (std::ranges::count(bought, goods) == 0) bought.push_back(goods);
  return true;
}

}  // namespace ember
