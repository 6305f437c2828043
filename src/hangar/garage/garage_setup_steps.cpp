// The upgrade steps that a garage tab offers.

#include "arsenal/records/ship_data.h"
#include "engine/core.h"
#include "hangar/garage/garage_parts.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/garage/price.h"
#include "hangar/map/adventure_progress.h"

namespace ember {
namespace {

constexpr const char* kMaxText = "MAX";

/// The level that a step still asks for, or 0. The lock system clears requirements only when a scene starts.
int Outstanding(int finishedLevel) { return adventure::Completed() > finishedLevel ? 0 : finishedLevel; }

std::string LockText(int level) { return fmt::format("Level {}", level); }

void ShowBar(const Ref<Object>& bar, int level, int highest) {
  if (bar) bar->SetLocalScale(Vec2{static_cast<float>(level) / static_cast<float>(highest), 1});
}

}  // namespace

void garageSetup::ButtonCheck() {
  if (isSkin) return Log::Debug("{} Upgrade TAB", IsSkinSelector() ? "isSkinSelector" : "isSkin");
  ShowPowerStep();
  if (IsShipsTab()) ShowFireStep();
}

void garageSetup::ShowPowerStep() {
  const shipData& item = Item();
  const int level = item.Level();
  const int highest = item.IsShip() ? kMaxShipPower : kMaxEquipmentLevel;
  Print(powerLevel, fmt::format("{}/{}", level, highest));
  ShowBar(powerSliderValue, level, highest);

  const bool maxed = level >= std::min<int>(highest, std::ssize(item.powerUpdateCurrency) - 1);
  const currency step = maxed ? currency{} : item.powerUpdateCurrency[level];
  powerUpdateLockCnt = item.isDrone ? step.finishedLevel : Outstanding(step.finishedLevel);
  const bool locked = powerUpdateLockCnt > 0;
  const bool open = !maxed && !locked;
  const bool diamondsAlone = step.coinPrice == 0 && step.diamond;
  const bool cards = item.isDrone ? step.droneCard : item.isShield && step.shieldCard;

  Print(buyPowerLevelUpdate, maxed    ? kMaxText
                             : locked ? LockText(powerUpdateLockCnt)
                                      : std::to_string(diamondsAlone ? step.price : step.coinPrice));
  SetActive(powerLockIcon, locked);
  SetActive(PwrLvl_Gold_Icon, open && !diamondsAlone);
  SetActive(PwrLvl_Diamond_Icon, open && diamondsAlone);
  SetActive(plusResourceBG, step.price > 0 && (cards || !diamondsAlone));
  Print(powerUpdateCurrencyPrint, fmt::format("{} x ", step.price));
  SetActive(powerUpdateDiamond, step.diamond && !diamondsAlone);
  SetActive(powerUpdateCrystal, !step.diamond && (step.crystal || item.IsShip()));
  SetActive(powerUpdateDroneCard, cards);
  Offer(powerButton, dis_powerButton, open && Price::OfPowerStep(item).IsCovered());
}

void garageSetup::ShowFireStep() {
  const shipData& ship = Item();
  Print(fireLevelText, fmt::format("{}/{}", ship.fireLevel + 1, kMaxFireLevel + 1));
  ShowBar(fireSliderValue, ship.fireLevel, kMaxFireLevel);

  const bool maxed = ship.fireLevel >= std::min<int>(kMaxFireLevel, std::ssize(ship.fireUpdateCurrency) - 1);
  const fireLevel step = maxed ? fireLevel{} : ship.fireUpdateCurrency[ship.fireLevel];
  fireUpdateLockCnt = Outstanding(step.finishedLevel);
  const bool locked = fireUpdateLockCnt > 0;
  const bool diamonds = step.levelUpdatePrice == 0 && step.levelUpdateDiamond > 0;

  if (levelmaxText) levelmaxText->object().SetActive(maxed);
  if (fireLevelButton) fireLevelButton->object().SetActive(!maxed);
  Print(buyFireLevelUpdate, locked ? LockText(fireUpdateLockCnt)
                                   : std::to_string(diamonds ? step.levelUpdateDiamond : step.levelUpdatePrice));
  SetActive(fireLockIcon, locked);
  SetActive(FireLvl_Gold_Icon, !locked && !diamonds);
  SetActive(FireLvl_Diamond_Icon, !locked && diamonds);
  SetActive(fireLevelBG, step.levelUpdateGem > 0);
  Print(buyFireLevelUpdateGem, fmt::format("+{} x", step.levelUpdateGem));
  Offer(fireLevelButton, dis_fireLevelButton, !maxed && !locked && Price::OfFireStep(ship, selectShip).IsCovered());
}

}  // namespace ember
