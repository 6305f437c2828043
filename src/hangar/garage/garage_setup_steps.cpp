// The upgrade steps that a garage tab offers.

#include "arsenal/records/ship_data.h"
#include "engine/core.h"
#include "hangar/garage/garage_parts.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/garage/price.h"
#include "hangar/map/adventure_progress.h"
#include "menu/wallet.h"

namespace ember {
namespace {

constexpr const char* kMaxText = "MAX";

/// The level that a step still asks for, or 0. The lock system clears requirements only when a scene starts.
int Outstanding(int finishedLevel) { return adventure::Completed() > finishedLevel ? 0 : finishedLevel; }

std::string LockText(int level) { return fmt::format("Level {}", level); }

// Stretches the bar to the share reached: level 3 of 12 gives a width of 0.25. The casts prevent
// integer division, which would give 0 for any level below the highest.
void ShowBar(const Ref<Object>& bar, int level, int highest) {
  if (bar) bar->SetLocalScale(Vec2{static_cast<float>(level) / static_cast<float>(highest), 1});
}

void LogMaximum(const char* step, bool maxed) {
  EMBER_LOG_DEBUG("<color={}> {}: {} </color>", maxed ? "red" : "yellow", step, maxed ? "MAXON" : "NINCS MAXON");
}

/// Why the next power step is on offer, or is not.
void LogPowerStep(const shipData& item, const currency& step, bool locked, bool offered) {
  if (item.isDrone) {
    if (locked) EMBER_LOG_DEBUG("*** Inactive Power Update!");
    if (!locked && Wallet::Coins() < step.coinPrice) EMBER_LOG_DEBUG("nincs elég coin drónra");
    EMBER_LOG_DEBUG("Drone {}", offered ? "True" : "False");
  } else if (item.isShield) {
    const bool levelAsked = step.finishedLevel != 0;
    if (levelAsked) EMBER_LOG_DEBUG("*** shield {}", offered ? " true" : "false");
    if (!levelAsked) EMBER_LOG_DEBUG("*** coin {}.", offered ? "true" : "dis");
  } else if (!locked) {
    EMBER_LOG_DEBUG("{}", step.coinPrice != 0 ? "AZ ADOTT ELEM SIMA ARANYÉRT VEHETŐ MEG" : "CSAK GYÉMÁNT");
    if (step.coinPrice != 0) return;
    if (step.diamond) EMBER_LOG_DEBUG("GYÉMÁNTAL LEHET CSAK");
    EMBER_LOG_DEBUG("*** Power Update {}", offered ? "Aktív" : "False");
  }
}

void LogFireStep(const fireLevel& step, bool locked, bool offered) {
  if (step.levelUpdatePrice > 0) EMBER_LOG_DEBUG("levelUpdateGem {} 0", step.levelUpdateGem > 0 ? ">" : "==");
  EMBER_LOG_DEBUG("{}", locked ? "A" : offered ? "*** fire Level Enable" : "*** fire Level Disable REM");
}

}  // namespace

// Skin tabs have no upgrade steps, so they stop here. Other tabs show the power step, and a ships
// tab adds the fire step.
void garageSetup::ButtonCheck() {
  if (isSkin) return EMBER_LOG_DEBUG("{} Upgrade TAB", IsSkinSelector() ? "isSkinSelector" : "isSkin");
  ShowPowerStep();
  if (IsShipsTab()) ShowFireStep();
}

void garageSetup::OfferStep(const Ref<Button>& button, const Ref<Object>& cover, bool offered) const {
  Offer(button, cover, offered);
  Paint(button, offered ? buttonImage_true : buttonImage_false);
}

// Works out the next step from the record's level, then derives the label, icons and button from
// the same few conditions. Those conditions have to agree with Price::OfPowerStep, or the screen
// would show a different cost from the one that is tested.
void garageSetup::ShowPowerStep() {
  const shipData& item = Item();
  const int level = item.Level();
  const int highest = item.IsShip() ? kMaxShipPower : kMaxEquipmentLevel;
  Print(powerLevel, fmt::format("{}/{}", level, highest));
  ShowBar(powerSliderValue, level, highest);

  // The list can end the climb before the highest level does. With five entries the last index is
  // 4, so level 4 already counts as maxed. An empty list gives -1, which makes level 0 maxed.
  const bool maxed = level >= std::min<int>(highest, std::ssize(item.powerUpdateCurrency) - 1);
  // A blank step stands in at the maximum, so the lines below need no lookup past the end of the
  // list.
  const currency step = maxed ? currency{} : item.powerUpdateCurrency[level];
  // A drone stays locked for as long as its record names a level. Other items compare it with the
  // player's progress: a requirement of 5 still holds with 5 completed and is gone at 6.
  powerUpdateLockCnt = item.isDrone ? step.finishedLevel : Outstanding(step.finishedLevel);
  const bool locked = powerUpdateLockCnt > 0;
  const bool open = !maxed && !locked;
  // With no coin price, the diamonds move into the main label. For coinPrice 0, price 30 and
  // diamond set, the label is 30 beside the diamond icon. With coinPrice 500 it is 500 beside the
  // gold icon, and the 30 diamonds appear in the extra part.
  const bool diamondsAlone = step.coinPrice == 0 && step.diamond;
  const bool cards = item.isDrone ? step.droneCard : item.isShield && step.shieldCard;

  Print(buyPowerLevelUpdate, maxed    ? kMaxText
                             : locked ? LockText(powerUpdateLockCnt)
                                      : Wallet::FormatAmount(diamondsAlone ? step.price : step.coinPrice));
  SetActive(powerLockIcon, locked);
  SetActive(PwrLvl_Gold_Icon, open && !diamondsAlone);
  SetActive(PwrLvl_Diamond_Icon, open && diamondsAlone);
  if (isShield) SetActive(Text_icon_Btn, !maxed);
  SetActive(isShield ? shieldPlusResourceBG : dronePlusResourceBG, step.price > 0 && (cards || !diamondsAlone));
  Print(powerUpdateCurrencyPrint, Wallet::FormatAmount(step.price) + " x ");
  SetActive(powerUpdateDiamond, step.diamond && !diamondsAlone);
  // A ship's step that does not ask for diamonds counts as crystals even if its crystal flag is
  // off, the same rule as in Price::OfPowerStep.
  SetActive(powerUpdateCrystal, !step.diamond && (step.crystal || item.IsShip()));
  SetActive(powerUpdateDroneCard, cards);

  // open is tested first because OfPowerStep looks up the current level with a checked index, and
  // a maxed item's level may lie outside the list.
  const bool offered = open && Price::OfPowerStep(item).IsCovered();
  OfferStep(powerButton, dis_powerButton, offered);
  LogMaximum(isShield ? "SHIELD POWER" : isDrone ? "DRONE POWER" : "SHIP POWER", maxed);
  if (!maxed) LogPowerStep(item, step, locked, offered);
}

void garageSetup::ShowFireStep() {
  const shipData& ship = Item();
  // fireLevel counts from 0 but is printed from 1. The bar uses the raw number, so the first level
  // shows it empty.
  Print(fireLevelText, fmt::format("{}/{}", ship.fireLevel + 1, kMaxFireLevel + 1));
  ShowBar(fireSliderValue, ship.fireLevel, kMaxFireLevel);

  const bool maxed = ship.fireLevel >= std::min<int>(kMaxFireLevel, std::ssize(ship.fireUpdateCurrency) - 1);
  const fireLevel step = maxed ? fireLevel{} : ship.fireUpdateCurrency[ship.fireLevel];
  fireUpdateLockCnt = Outstanding(step.finishedLevel);
  const bool locked = fireUpdateLockCnt > 0;
  // The fire step has no diamond flag to go by, so a positive amount with no coin price marks it
  // as paid in diamonds.
  const bool diamondsAlone = step.levelUpdatePrice == 0 && step.levelUpdateDiamond > 0;

  // The text replaces the button at the maximum, which is why the label below has no case for it.
  if (levelmaxText) levelmaxText->object().SetActive(maxed);
  if (fireLevelButton) fireLevelButton->object().SetActive(!maxed);
  Print(buyFireLevelUpdate,
        locked ? LockText(fireUpdateLockCnt)
               : Wallet::FormatAmount(diamondsAlone ? step.levelUpdateDiamond : step.levelUpdatePrice));
  SetActive(fireLockIcon, locked);
  SetActive(FireLvl_Gold_Icon, !locked && !diamondsAlone);
  SetActive(FireLvl_Diamond_Icon, !locked && diamondsAlone);
  SetActive(fireLevelBG, step.levelUpdateGem > 0);
  Print(buyFireLevelUpdateGem, "+" + Wallet::FormatAmount(step.levelUpdateGem) + " x");

  // The ship's number also chooses which kind of gem is charged.
  const bool offered = !maxed && !locked && Price::OfFireStep(ship, selectShip).IsCovered();
  OfferStep(fireLevelButton, dis_fireLevelButton, offered);
  LogMaximum("BBB", maxed);
  if (!maxed) LogFireStep(step, locked, offered);
}

}  // namespace ember
