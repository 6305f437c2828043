/*
 * Plays a whole career in one game: Play takes the levels in order, and Conquer repeats a level
 * until it is won or its attempts run out, shopping after each battle. Fight leads from home
 * through the menus into a battle and back home, so that battles, replays and shop visits can
 * follow each other in any order. The driver, the menus and the shopper are shared by all steps,
 * and the log gains a row per level for the final report.
 */
#include "balance/career/career.h"

#include <fmt/format.h>

#include "balance/battle_watch.h"
#include "balance/career/menus.h"
#include "balance/career/ship_choice.h"
#include "balance/career/shopper.h"
#include "balance/equipment.h"
#include "battle/player/boosters.h"
#include "economy/prebattle/booster_reservation.h"
#include "engine/core.h"
#include "hangar/map/adventure_progress.h"
#include "menu/wallet.h"
#include "playtest/driver.h"

namespace ember {
namespace {

constexpr int kFirstAttemptLevels = 3;
constexpr int kMostAttempts = 10;
// The end of the third sector, at eight levels to a sector.
constexpr int kLastUnimprovedLevel = 24;
constexpr int kUnimprovedAttempts = 30;
/// After so many defeats in a row the player goes back to an earlier level for its coins.
constexpr int kDefeatsBeforeReplay = 3;
constexpr int kReplayDistance = 12;
constexpr double kMinute = 60;

/// The buttons of the boosters that are worth taking. The shield booster would cost the fitted shield, and slow motion
/// needs a lifted finger.
constexpr std::pair<specOfferEvent, const char*> kBoosterButtons[] = {
    {specOfferEvent::extraLife, "boosters/extraLife"},
    {specOfferEvent::firePower, "boosters/firePower"},
    {specOfferEvent::superPower, "boosters/superPower"},
    {specOfferEvent::bomb, "boosters/bomb"}};

class Career {
 public:
  Career(uint64_t seed, const std::string& folder, bool improves)
      : game({.dataFolder = folder, .seed = seed}), spends(improves) {}

  /// Plays until that level is won, or one has taken all its attempts.
  void Play(int lastLevel, int attemptsAllowed);
  std::string Report() const;

  int levelsWon = 0;
  // Cleared once one of the first levels takes a second attempt.
  bool openedWell = true;

 private:
  bool Conquer(int level, int attemptsAllowed);
  BattleReport Fight(int level, bool boosted);
  void TakeBoosters();
  void ReplayForCoins(int stuckAt);
  void Shop();

  // The order of these three matters: the menus keep a reference to the game and the shopper one
  // to the menus, so each must be built after what it refers to.
  Driver game;
  Menus menus{game};
  Shopper shopper{menus};
  bool spends;

  std::string log = "\nlevel attempts minutes   coins diamonds  flown, the last attempt, and what was bought then\n";
  // Gathers the purchases of all shop visits made during one level, those after replays included.
  // Conquer empties it when the next level begins.
  std::vector<std::string> bought;
  int battles = 0;
  int replays = 0;
  int mostAttempts = 0;
  int levelsWithoutPurchase = 0;
  int mostLevelsWithoutPurchase = 0;
};

void Career::Play(int lastLevel, int attemptsAllowed) {
  try {
    game.Start();
    menus.GoHome();
    shopper.ChooseStageSet();
    while (levelsWon < lastLevel && Conquer(levelsWon + 1, attemptsAllowed)) ++levelsWon;
  } catch (const std::exception& error) {
    // Puts the rows of the finished levels before the error, since the report would otherwise lose
    // them. The level that was being played has no row yet.
    throw std::runtime_error(log + error.what());
  }
}

bool Career::Conquer(int level, int attemptsAllowed) {
  const double began = Time::realNow;
  BattleReport battle;
  Equipment flown;
  int attempts = 0;
  bought.clear();
  while (battle.outcome != BattleReport::Outcome::Won && attempts < attemptsAllowed) {
    // With ten attempts allowed, replays come before the 4th, 7th and 10th. They do not count as
    // attempts at this level.
    if (spends && attempts > 0 && attempts % kDefeatsBeforeReplay == 0) ReplayForCoins(level);
    // Read before the fight, because the shopping after it may change the equipment. The row thus
    // shows what the last attempt started from, though a start ship taken as a booster does not
    // appear in it.
    flown = Equipment::Saved(StrongestShip());
    battle = Fight(level, attempts > 0);
    ++attempts;
    Shop();
  }
  mostAttempts = std::max(mostAttempts, attempts);
  if (level <= kFirstAttemptLevels && attempts > 1) openedWell = false;
  levelsWithoutPurchase = bought.empty() ? levelsWithoutPurchase + 1 : 0;
  mostLevelsWithoutPurchase = std::max(mostLevelsWithoutPurchase, levelsWithoutPurchase);
  log += fmt::format("{:5} {:8} {:7.1f} {:7} {:8}  {}  {}  {}\n", level, attempts, (Time::realNow - began) / kMinute,
                     Wallet::Coins(), Wallet::Diamonds(), flown.Summary(), battle.Summary(), fmt::join(bought, ", "));
  return battle.outcome == BattleReport::Outcome::Won;
}

BattleReport Career::Fight(int level, bool boosted) {
  menus.OpenLevel(level);
  if (boosted) TakeBoosters();
  menus.StartLevel(level);
  ++battles;
  // The bomb is kept for a boss: it is tapped only while one is carried and an object with the
  // boss tag exists.
  BattleReport battle = FlyBattle(game, false, [this] {
    if (booster::IsCarried(booster::kBomb) && FindWithTag("heathboss")) game.TapButton("bombIcon", 0);
  });
  // A stalled battle has no result screen to leave by, so it ends the career.
  if (battle.outcome == BattleReport::Outcome::Stalled) throw std::runtime_error(battle.Summary());
  menus.LeaveBattle();
  ThrowOnFault();
  return battle;
}

void Career::TakeBoosters() {
  for (const auto& [item, button] : kBoosterButtons) {
    // The result of the search is used unchecked, so each item in kBoosterButtons must exist in
    // Booster::All().
    const Booster& booster = *std::ranges::find(Booster::All(), item, &Booster::item);
    if (booster.Owned() > 0 && !booster.IsReserved()) menus.Tap(button);
  }
  // Boosters in stock are taken even by a career that does not spend, but a start ship is not.
  // Ship 0 means that none is worth it.
  if (const int ship = spends ? StartShipWorthSpending() : 0) {
    menus.Tap("window/startShip");
    menus.Tap(fmt::format("ships/ship{}", ship));
    menus.Tap("ShipSelectorwindowsHide");
  }
}

void Career::ReplayForCoins(int stuckAt) {
  // Goes twelve levels back, then further down past levels that already have more than one star.
  // Stuck at 30, it tries 18, and 17 if 18 has two stars. Level 1 is taken whatever its stars.
  int level = std::max(stuckAt - kReplayDistance, 1);
  while (level > 1 && adventure::Stars(level - 1) > 1) --level;
  ++replays;
  Fight(level, false);
  Shop();
}

void Career::Shop() {
  if (spends) std::ranges::move(shopper.Spend(), std::back_inserter(bought));
}

std::string Career::Report() const {
  return log +
         fmt::format(
             "{} levels won in {:.0f} minutes and {} battles, {} of them replays; at most {} attempts at a level; "
             "at most {} levels in a row without a purchase",
             levelsWon, Time::realNow / kMinute, battles, replays, mostAttempts, mostLevelsWithoutPurchase);
}

}  // namespace

TaskResult PlayCareer(uint64_t seed, const std::string& folder) {
  Career career(seed, folder, true);
  career.Play(adventure::kLevelCount, kMostAttempts);
  // The limit of ten attempts needs no check here: a level that uses them up unwon ends Play,
  // which leaves levelsWon short.
  return {career.levelsWon == adventure::kLevelCount && career.openedWell, career.Report()};
}

TaskResult PlayUnimprovedCareer(uint64_t seed, const std::string& folder) {
  Career career(seed, folder, false);
  career.Play(kLastUnimprovedLevel, kUnimprovedAttempts);
  // Winning 23 levels still passes, and winning the 24th fails. An error fails too, as it is
  // thrown past this line.
  return {career.levelsWon < kLastUnimprovedLevel, career.Report()};
}

}  // namespace ember
