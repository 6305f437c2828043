/*
 * Pays out a won battle and shows the winnings as tiles and stars. `Award` picks one branch by
 * game state, and the branches share `PayCoins` for `rewardCoins` and `AwardPickups` for collected
 * loot. `NewAwardSystem` gates the pickups and the boss reward, while `FixCoinAward` decides
 * whether a branch pays coins. Payments go through `specOfferSetup`, except the boss reward, which
 * is handed to `bossSelector`. Amounts are added to counters, so `Award` has to run once per win.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "battle/levels/level_manager.h"
#include "economy/modes/boss_selector.h"
#include "economy/results/victory.h"
#include "economy/rewards/reward_items.h"
#include "economy/rewards/reward_tile.h"
#include "economy/rewards/spec_offer_setup.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "hangar/map/adventure_progress.h"
#include "menu/setup.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr float kStarDelay = 1;

/// The kind behind a key of the quick battle's prize list.
std::optional<specOfferEvent> PrizeKind(std::string_view key) {
  using enum specOfferEvent;
  constexpr std::array<std::pair<std::string_view, specOfferEvent>, 7> kKinds{{{"coin", coins},
                                                                               {"diamond", diamonds},
                                                                               {"droneCard", droneCard},
                                                                               {"shieldCard", shieldCard},
                                                                               {"blueLootBox", blueLootBox},
                                                                               {"silverLootBox", silverLootBox},
                                                                               {"goldLootBox", goldLootBox}}};
  for (const auto& [name, kind] : kKinds) {
    if (name == key) return kind;
  }
  // The size check admits a single digit: "Gem7" gives `GemKind(7)`, which is `gem8` and feeds the
  // counter "gem7", while "Gem10" is refused.
  const bool isGem = key.size() == 4 && key.starts_with("Gem") && key[3] >= '0' && key[3] <= '9';
  return isGem ? std::optional(GemKind(key[3] - '0')) : std::nullopt;
}

// A mode other than Crazy or Hard falls through to the normal reward.
std::pair<specOfferEvent, int> BossReward(const MoveEnemy& boss, bossMode mode) {
  if (mode == bossMode::Crazy) return {boss.crazyRewardType, boss.crazyRewValue};
  if (mode == bossMode::Hard) return {boss.hardRewardType, boss.hardRewValue};
  return {boss.normalRewardType, boss.normalRewValue};
}

}  // namespace

// The order of the tests matters: outside the adventure, a chosen boss wins over the PvP and
// endless states. A hazard zone is an adventure that pays but earns no star.
void Victory::Award() {
  EMBER_LOG_DEBUG("*** Start Award.");
  if (State() == GameState::AdventureScene) {
    AwardAdventure();
    if (!IsHazardZone()) AwardAdventureStar();
  } else if (const MoveEnemy* boss = ChosenBoss()) {
    AwardBoss(*boss);
    ShowBossStars(*boss);
  } else if (State() == GameState::PvP) {
    AwardMatch();
  } else if (State() == GameState::EndlessScene) {
    AwardEndless();
  }
}

void Victory::AwardAdventure() {
  // A hazard zone is paid by the entry for level 0, whatever level was played last.
  const int level = IsHazardZone() ? 0 : *setup::adventure_lastIndex;
  if (!FixCoinAward) {
    EMBER_LOG_DEBUG("{}{}", LevelManager::StarsKey(level), adventure::Stars(level));
    // This overwrites `rewardCoins`, which both `PayCoins` and the tile below read, so it has to
    // come before them.
    rewardCoins = adventure::Reward(level);
    PayCoins();
  }
  AddTile(specOfferEvent::coins, rewardCoins);
  NewAwardSystem ? AwardPickups() : EMBER_LOG_DEBUG("NINCS GEM");
}

// Needs a live `bossSelector`, whose current mode picks the reward.
void Victory::AwardBoss(const MoveEnemy& boss) {
  if (!NewAwardSystem) return EMBER_LOG_DEBUG("NINCS PLUSZ DIAMOND");
  const auto [kind, amount] = BossReward(boss, bossSelector::instance->actualBossMode);
  bossSelector::instance->setItemValue(kind, amount);
  EMBER_LOG_DEBUG("Award: {}", static_cast<int>(kind));
  AddTile(kind, amount);
  AwardPickups();
}

void Victory::AwardMatch() {
  if (!NewAwardSystem) return;
  EMBER_LOG_DEBUG("<color=yellow><B>PVP AWARD ACTIVATION </B></color>");
  if (FixCoinAward) {
    PayCoins();
    AddTile(specOfferEvent::coins, rewardCoins);
  }
  AwardPickups();
}

// The quick battle's prizes come ahead of the `NewAwardSystem` test, so they are granted even with
// that system off.
void Victory::AwardEndless() {
  EMBER_LOG_DEBUG("<color=magenta><B>ENDLESS AWARD ACTIVATION </B></color>");
  if (IsQuickBattle()) {
    EMBER_LOG_DEBUG("Quick Battle AWARD");
    GrantPrizes();
  }
  if (!NewAwardSystem) return;
  EMBER_LOG_DEBUG("<color=red>*** New AWARD SYSTEM</color>");
  if (FixCoinAward) PayCoins();
  AwardPickups();
}

// Endless battles pay loot as it is picked up, so here it only gets its tiles; granting it again
// would pay it twice. In the other states this is where the loot is paid.
void Victory::AwardPickups() {
  const bool paidAtPickup = State() == GameState::EndlessScene;
  const std::vector<Loot> loot = Pickups();
  for (const auto& [kind, amount] : loot) {
    if (!paidAtPickup) specOfferSetup::Grant(kind, amount);
    AddTile(kind, amount);
  }
  LogCards(loot, paidAtPickup);
}

// Writes to the log alone and pays nothing.
void Victory::LogCards(const std::vector<Loot>& loot, bool endless) {
  const auto has = [&loot](specOfferEvent kind) { return std::ranges::count(loot, kind, &Loot::kind) > 0; };
  if (endless) {
    EMBER_LOG_DEBUG("<color=red>*** BOSS CARD REGION</color>");
    if (has(specOfferEvent::droneCard)) EMBER_LOG_DEBUG("<color=red>*** Enter BOSS CARD REGION</color>");
    return;
  }
  EMBER_LOG_DEBUG("*** Drone card Active");
  EMBER_LOG_DEBUG("*** Drone card.");
  if (has(specOfferEvent::shieldCard)) EMBER_LOG_DEBUG("*** Drone card Active");
}

// `setCoins` adds to the balance rather than replacing it, so the balance logged afterwards
// already includes `rewardCoins`.
void Victory::PayCoins() {
  specOfferSetup::setCoins(rewardCoins);
  EMBER_LOG_DEBUG("*** rewardCoins: {}  {}", Prefs::GetInt("Coins"), rewardCoins);
}

void Victory::GrantPrizes() {
  // Emptying the list keeps a replay from winning the card's prizes again.
  for (const auto& [picture, key, amount] : std::exchange(*setup::actualQuickBattleReward, {})) {
    Instantiate(*item_Award, {.parent = award_area.get()}).Show(picture, amount);
    // The tile above is shown for whatever the list holds, but a key that `PrizeKind` does not
    // know adds to no counter.
    if (const auto kind = PrizeKind(key)) specOfferSetup::Grant(*kind, amount);
  }
}

void Victory::AwardAdventureStar() {
  const int level = setup::adventure_lastIndex;
  // Read before the new star is stored, because both the new count and `firstClear` depend on the
  // old one.
  const int before = adventure::Stars(level);
  EMBER_LOG_DEBUG("STAGE CUR STAR NUMBER{}", before);
  setup::adventure_levelValue = LevelManager::StarsKey(level);
  setup::adventure_levelCompletted = level + 1;
  adventure::RaiseCompleted(level + 1);
  // Each win adds one star up to the cap: a level with 0 stars goes to 1 and counts as a first
  // clear, and one already at `kMaxStars` stays there.
  adventure::SetStars(level, std::min(before + 1, adventure::kMaxStars));
  firstClear = before == 0;
  if (firstClear) EMBER_LOG_DEBUG("<color=red>ADV Victory</color>1");
  ShowStars(adventure::Stars(level), kStarDelay);
}

// The star count is stored per boss under its `unLockID`, so bosses sharing an ID would share
// their stars.
void Victory::ShowBossStars(const MoveEnemy& boss) {
  const bossMode mode = bossSelector::instance->actualBossMode;
  const std::string key = fmt::format("BOSS_{}", boss.unLockID);
  if (VS_print) VS_print->text = boss.enemyName;
  EMBER_LOG_DEBUG("BOSS MODE{}", NameOf(mode));
  // Each star is earned on the difficulty of its own rank.
  if (Prefs::GetInt(key) == static_cast<int>(mode)) {
    // The count rises past the number of the mode just won, so winning that mode again no longer
    // matches. With 1 stored, only the mode numbered 1 brings it to 2.
    Prefs::AddInt(key, 1);
    Prefs::Save();
  }
  // Read again after the possible increase, so a star won just now is shown; otherwise the old
  // count appears.
  const int stars = Prefs::GetInt(key);
  EMBER_LOG_DEBUG("<color=red>BOSS Victory</color>{}", stars);
  EMBER_LOG_DEBUG("*** Boss name: {}_{} {}", boss.object().Name(), boss.enemyName, stars);
  ShowStars(stars, kStarDelay);
}

}  // namespace ember
