/*
 * Plays whole battles in each mode and checks which wave is active, what is announced and how the
 * battle ends. A test begins a battle with lists of wave prefabs, runs past the opening
 * announcement and then clears waves one by one. ClearWave ends the current wave, and PassWave
 * also goes on to the next; the names of active waves start with the letter of their pool, which
 * shows the tier. Stars, boss difficulty and wave limits steer the choice, and in survival the
 * countdown gains or loses time with each clear.
 */
#include "battle/levels/level_manager.h"

#include "battle/game_manager_behavior.h"
#include "battle/levels/level_difficulty_data.h"
#include "battle/levels/surv_timer.h"
#include "economy/modes/boss_selector.h"
#include "engine/input/input.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "support/directed_battle_test.h"

namespace ember {
namespace {

using testing::StartsWith;

class LevelManagerTest : public DirectedBattleTest {
 protected:
  // Fills in what the survival tests share; the caller adds the clock and any bosses. The final
  // 3.1 s pass the announcement, after which the first wave is active.
  void BeginSurvival(const std::string& more) {
    Begin(GameState::EndlessScene, R"(isSurvivalBattle: true, LowPoolWaveLimit: 2, MidPoolWaveLimit: 4,
      surv_lowLevels: [a/*], surv_medLevels: [b/*], surv_highLevels: [c/*], highLevelTimer: [40, 40, 40, 40],
      upgradePowerUpSlot1: [pickups/coin], upgradePowerUpSlot2: [pickups/coin], upgradePowerUpSlot3: [pickups/coin],
      Rare_itemsPool: [pickups/coin], )" +
                                       more);
    RunFor(3.1F);
  }
  static constexpr const char* kLongClock =
      "surv_DefaulTime: 100, lowLevelTimer: [20, 20, 20, 20], medLevelTimer: [30, 30, 30, 30]";
};

TEST_F(LevelManagerTest, AnAdventureAnnouncesAndPlaysItsWavesInTurn) {
  BeginAdventure();
  RunFor(1);
  EXPECT_TRUE(Shows("LEVEL 7") && Shows("Wave 1") && Shows("/4"));
  // The announcement is gone by 2.9 s and the wave appears by 3.1 s, with nothing active in
  // between.
  RunFor(1.9F);
  EXPECT_FALSE(Shows("Wave 1"));
  EXPECT_EQ(ActiveWaves(), "");
  RunFor(0.2F);
  EXPECT_EQ(ActiveWaves(), "a1");

  PassWave();
  EXPECT_EQ(ActiveWaves(), "a2");
  EXPECT_EQ(*LevelDifficultyData::LastActiveWave, "a2");
  PassWave();
  ClearWave();
  RunFor(1);
  // The fourth and last wave is announced by this text in place of its number.
  EXPECT_TRUE(Shows("FINAL WAVE"));
  EXPECT_FALSE(Shows("Wave 4") || Manager().playerWin);
  RunFor(2.1F);
  ClearWave();
  EXPECT_TRUE(Manager().playerWin);
}

TEST_F(LevelManagerTest, AWaveIsNotClearedWhileAFoeLivesOrTheShipIsGone) {
  BeginAdventure();
  RunFor(3.1F);
  Object& foe = Make("tag: enemy");
  // The wave is over, but three things hold it back in turn: a foe tagged enemy, the same foe
  // tagged boss, and then the missing ship. The count is still 0 after all of them and rises once
  // the ship is back, without a second clear.
  ClearWave();
  foe.SetTag("boss");
  Step();
  foe.SetActive(false);
  Object& ship = *Find("Player");
  ship.SetActive(false);
  Step();
  EXPECT_EQ(Manager().Wave(), 0);
  ship.SetActive(true);
  Step(5);
  EXPECT_EQ(Manager().Wave(), 1);
}

TEST_F(LevelManagerTest, StarsOrTheBossDifficultyChooseTheTier) {
  // Two stars already give the highest tier, so larger numbers change nothing, and a negative one
  // counts as none.
  for (const auto& [stars, wave] : {std::pair{0, "a1"}, {1, "b1"}, {2, "c1"}, {3, "c1"}, {99, "c1"}, {-4, "a1"}}) {
    Prefs::SetInt("adventure_Level0", stars);
    BeginAdventure();
    RunFor(3.1F);
    EXPECT_EQ(ActiveWaves(), wave) << stars;
  }
  // The stars stored last were -4, which would give a1; b1 shows that boss mode goes by the
  // difficulty.
  bossSelector::actualBossDificulty = 1;
  Begin(GameState::BossGame, std::string("isBossMode: true, ") + kTiers);
  RunFor(3.1F);
  EXPECT_EQ(ActiveWaves(), "b1");
}

TEST_F(LevelManagerTest, AQuickBattleIsNineWavesFromThreePoolsAndABoss) {
  Begin(GameState::EndlessScene,
        "isQuickBattle: true, lowLevels: [a/*], medLevels: [b/*], highLevels: [c/*], bossLevels: [d/*]");
  RunFor(3.1F);
  // Starting from '1' also demands that the very first wave is not a1.
  char previous = '1';
  for (const char pool : std::string("aaabbbccc")) {
    const std::string wave = ActiveWaves();
    ASSERT_EQ(wave.size(), 2);
    EXPECT_EQ(wave[0], pool);
    EXPECT_NE(wave[1], '4') << "the last of a pool is never drawn";
    // The exchange compares with the previous number and stores this one, so a number may not
    // follow itself even where the pool changes.
    EXPECT_NE(wave[1], std::exchange(previous, wave[1]));
    PassWave();
  }
  EXPECT_THAT(ActiveWaves(), testing::HasSubstr("d"));
  // Waves count from 0, so the boss is the tenth.
  EXPECT_EQ(Manager().Wave(), 9);
  ClearWave();
  RunFor(2.2F);
  EXPECT_TRUE(Find("won"));
}

TEST_F(LevelManagerTest, AQuickBattleWithTinyPoolsAndNoBossStillEnds) {
  Begin(GameState::EndlessScene, "isQuickBattle: true, lowLevels: [a/a1], medLevels: [b/b1, b/b2], highLevels: [c/c1]");
  RunFor(3.1F);
  for (int wave = 0; wave < 9; ++wave) PassWave();
  // A pool of one has to repeat its wave, and without bosses the tenth wave comes from the high
  // pool.
  EXPECT_EQ(ActiveWaves(), "c1");
  PassWave();
  EXPECT_TRUE(Find("won"));
}

TEST_F(LevelManagerTest, SurvivalGrowsHarderPaysTimeAndBringsAnUnlockedBossAsItsEighthWave) {
  BeginSurvival(kLongClock + std::string(", surv_bossLevels: [d/*], bossLevelTimer: [60, 60, 60, 60]"));
  // The default time of 100 plus the first wave's 20.
  EXPECT_EQ(*survTimer::actualTime, 120);
  // Each pair holds the pool that follows a clear and the time paid for it: the timer of a tier
  // less the number of clears so far, such as 20 - 1 = 19, 30 - 4 = 26 and 60 - 7 = 53. Pool and
  // timer do not change together: the second and third clears already bring b but still pay from
  // the low timer.
  const std::pair<const char*, int> poolsAndBonuses[] = {{"a", 19}, {"b", 18}, {"b", 17},  {"c", 26},
                                                         {"c", 25}, {"c", 24}, {"d1", 53}, {"c", 32}};
  for (const auto& [pool, bonus] : poolsAndBonuses) {
    // A tick of the countdown between the reading and the clear would make the bonus look one too
    // small.
    survTimer::instance->Start();
    Step(2);
    const int before = survTimer::actualTime;
    ClearWave();
    EXPECT_EQ(*survTimer::actualTime - before, bonus);
    RunFor(3.1F);
    EXPECT_THAT(ActiveWaves(), StartsWith(pool));
  }
  // Enemy health grows by a tenth with each clear, to about 2.14 times after eight.
  EXPECT_NEAR(LevelManager::instance->surv_HealtMultiply, std::pow(1.1, 8), 1e-4);
  EXPECT_EQ(LevelManager::instance->WaveCount(), 8);
}

TEST_F(LevelManagerTest, SurvivalWithoutAnUnlockedBossPlaysAHighWave) {
  // The list holds d2 alone, which is still locked, so the eighth wave is an ordinary one.
  BeginSurvival(kLongClock + std::string(", surv_bossLevels: [d/d2], bossLevelTimer: [60]"));
  for (int wave = 0; wave < 7; ++wave) PassWave();
  EXPECT_THAT(ActiveWaves(), StartsWith("c"));
}

TEST_F(LevelManagerTest, TheCountdownLingersAtZeroThenLosesAndNoPenaltySwitchesItOff) {
  BeginSurvival("surv_DefaulTime: 55, lowLevelTimer: [-50, -50, -50, -50], medLevelTimer: [0, 0, 0, 0]");
  EXPECT_EQ(*survTimer::actualTime, 5);
  ClearWave();
  // The next 50 would take the clock far below zero, but it stops at 0 and the battle goes on for
  // a moment before it is lost.
  EXPECT_EQ(*survTimer::actualTime, 0);
  EXPECT_FALSE(Manager().gameOver);
  RunFor(1);
  EXPECT_TRUE(Manager().gameOver);
  EXPECT_FALSE(Find("Player"));
  RunFor(1.1F);
  EXPECT_TRUE(Find("lost"));
}

TEST_F(LevelManagerTest, TheDeveloperKeysNeedTheCheatsSetting) {
  BeginAdventure();
  // The first press must leave the wave count at 0, so the 1 after the second press comes from the
  // setting.
  for (const bool cheats : {false, true}) {
    Device::Current().settings.cheats = cheats;
    Input::PressKey("u");
    Step();
    EXPECT_EQ(LevelManager::instance->WaveCount(), cheats ? 1 : 0);
  }
}

}  // namespace
}  // namespace ember
