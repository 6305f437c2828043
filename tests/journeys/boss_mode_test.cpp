/*
 * Drives the boss menu and its fights through the interface: prices, rewards, replays by video,
 * backdrops, the ship used and locked bosses. A test sets up the save, opens the menu, taps a
 * difficulty and waits for the boss by name, then wins or loses and returns to the menu. Progress
 * is carried in preferences, so within a test each fight builds on the one before.
 */
#include <gtest/gtest.h>

#include <climits>

#include "battle/backdrop.h"
#include "battle/player/player.h"
#include "economy/modes/boss_selector.h"
#include "economy/rewards/reward_items.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/render/sprite.h"
#include "hangar/locks/global_lock_system.h"
#include "menu/wallet.h"
#include "support/modes_journey.h"

namespace ember {
namespace {

class BossModeJourney : public ModesJourney {
 protected:
  /// Gives the boss's health as it comes in.
  float AwaitBoss(std::string_view name) {
    AwaitScene("bossMode");
    game->RunUntil([] { return FindWithTag("boss") != nullptr; }, 10);
    game->Run(0.5F);
    const auto& boss = Ref<Object>(FindWithTag("boss"))->Get<MoveEnemy>();
    EXPECT_EQ(boss.enemyName, name);
    return boss.Heath;
  }

  /// Loses the fight and takes the way out that leads back to the boss menu.
  void LoseAndReturnToTheBosses() {
    LoseAtOnce();
    Tap("BOSSES");
    AwaitMenu();
  }
};

TEST_F(BossModeJourney, ThreeDifficultiesOpenInTurnCostEnergyAndPayWhatTheyShow) {
  struct Step {
    std::string panel;
    float health;
    int energyLeft;
    std::string counter;
    int reward;
  };
  // The energy left goes from 16 to 10 to 2, so the hard fight must take 6 and the crazy one 8.
  // Each difficulty pays into a different counter.
  const Step steps[] = {{"normal", 1, 16, "Coins", 4000},
                        {"hard", 1.5F, 10, CounterOf(specOfferEvent::bomb), 2},
                        {"crazy", 2, 2, "diamond", 20}};
  OpenMode("boss");
  Tap("carousel/next");
  game->Run(0.5F);
  float normalHealth = 0;
  for (int stars = 0; const Step& step : steps) {
    SCOPED_TRACE(step.panel);
    // Comparing addresses makes the expectation true for the current step alone: the panels
    // already won and those still to come must offer no start.
    for (const Step& other : steps) EXPECT_EQ(Offers(other.panel + "/start"), &other == &step);
    EXPECT_TRUE(Driver::Shows(Wallet::FormatAmount(step.reward)));
    Tap(step.panel + "/start");
    const float health = AwaitBoss("Rockjaw");
    // The first fight sets the measure for the others. If the normal boss had 1000 health, the
    // hard one would need about 1500 and the crazy one about 2000.
    if (stars == 0) normalHealth = health;
    EXPECT_NEAR(health / normalHealth, step.health, 0.02);
    EXPECT_EQ(Prefs::GetInt("actualEnergie"), step.energyLeft);

    // Read after the start and before the win, so that the difference is the reward alone.
    const int before = Prefs::GetInt(step.counter);
    FlyToVictory();
    Tap("BOSSES");
    AwaitMenu();
    EXPECT_EQ(Prefs::GetInt(step.counter), before + step.reward);
    // The count rises inside the check, so the stored stars must be 1, 2 and 3 after the three
    // wins.
    EXPECT_EQ(Prefs::GetInt("BOSS_1"), ++stars);
    EXPECT_TRUE(Driver::Shows("Rockjaw"));
    EXPECT_EQ(FindAllOfType<bossSelector>(true).size(), 1U);
  }
}

TEST_F(BossModeJourney, EachBossIsFoughtOverTheBackdropOfItsOwnSector) {
  const auto sky = [] {
    const std::vector<Ref<Backdrop>> backdrops = FindAllOfType<Backdrop>();
    EXPECT_EQ(backdrops.size(), 1U);
    // With no backdrop the size check has already failed, and the empty name avoids indexing an
    // empty list.
    return backdrops.empty() ? "" : backdrops[0]->object().FindChild("sky")->Get<Sprite>().picture.Name();
  };
  Prefs::SetInt("UnlockBoss_7", 1);
  Prefs::SetInt("UnlockBoss_8", 1);
  // The picture's number is one above the boss's index: boss 7 has s08, and one step of the
  // carousel leads to boss 8 with s09.
  Prefs::SetInt("selectedBoss", 7);
  OpenMode("boss");
  Tap("normal/start");
  AwaitBoss("Stormcoil");
  EXPECT_EQ(sky(), "backdrops/s08_sky");

  LoseAndReturnToTheBosses();
  Tap("carousel/next");
  game->Run(0.5F);
  Tap("normal/start");
  AwaitBoss("The Brood Queen");
  EXPECT_EQ(sky(), "backdrops/s09_sky");
}

TEST_F(BossModeJourney, AWonDifficultyIsReplayedAfterAWholeVideoOnly) {
  Prefs::SetInt("BOSS_0", 1);
  OpenMode("boss");
  Tap("normal/video");
  // Closes the video after one second. The wait that follows would let a fight begin if the closed
  // video had counted.
  game->Run(1);
  PressBack();
  game->Run(4);
  ASSERT_EQ(Scenes::Name(), "Main");

  Tap("normal/video");
  AwaitBoss("The Gatekeeper");
  EXPECT_EQ(*bossSelector::actualBossDificulty, 0);
  // A replay paid for by video leaves the energy untouched.
  EXPECT_EQ(Prefs::GetInt("actualEnergie"), 20);
  LoseAtOnce();
  Tap("REPLAY");
  // The replayed scene has the same name and boss as the lost one, so without this wait the old
  // fight could satisfy AwaitBoss.
  game->Run(1);
  AwaitBoss("The Gatekeeper");
  LoseAndReturnToTheBosses();
  // The lost replays have not taken back the star that opens the hard fight.
  EXPECT_TRUE(Offers("hard/start"));
  PressBack();
  AwaitText("GAME MODES");
}

TEST_F(BossModeJourney, IsFoughtInThePlayersBestShipAtItsFullFireLevel) {
  Prefs::SetInt("Manta isBuy", 1);
  Prefs::SetInt("Manta shipPower", 10);
  Prefs::SetInt("Manta fireLevel", 3);
  OpenMode("boss");
  Tap("normal/start");
  AwaitBoss("The Gatekeeper");
  EXPECT_EQ(Player::instance->actualShip, 3);
  EXPECT_TRUE(Driver::Shows("Fire level 11/11"));
}

TEST_F(BossModeJourney, AnUnbeatenBossStaysLockedWhateverTheSaveSays) {
  // Index 99 lies beyond the 13 bosses, and INT_MAX is no possible number of stars. The menu must
  // still settle on a locked boss, count no stars for it and offer neither a start nor a video.
  Prefs::SetInt("selectedBoss", 99);
  Prefs::SetInt("BOSS_12", INT_MAX);
  OpenMode("boss");
  bossSelector& selector = *bossSelector::instance;
  EXPECT_TRUE(Driver::Shows("level 104"));
  EXPECT_EQ(selector.actualBossStars, 0);
  EXPECT_FALSE(Offers("normal/start") || Offers("normal/video"));
  EXPECT_EQ(selector.getActivatedBoss(), 2);

  globalLockSystem::instance->isEnabledLockSystem = false;
  // The activation has to be worked out again after the switch. All 13 bosses then count as
  // activated, and the stored stars make even the crazy fight a replay by video.
  selector.checkShipActivation();
  EXPECT_EQ(selector.getActivatedBoss(), 13);
  EXPECT_TRUE(Offers("crazy/video"));
}

}  // namespace
}  // namespace ember
