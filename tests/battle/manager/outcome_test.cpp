/*
 * Drives adventure, survival and test battles to their end and checks what victory, defeat and the
 * continue leave behind. The outcome tests call the manager directly, while the continue tests
 * create the ads service first and let a real hit end the battle. Outcome screens open after a
 * delay, so the tests advance the clock in pieces and look on both sides of the expected moment.
 */
#include "battle/game_manager_behavior.h"
#include "battle/levels/surv_timer.h"
#include "battle/player/player.h"
#include "battle/sound/music.h"
#include "enemies/move_enemy.h"
#include "platform/prefs.h"
#include "support/directed_battle_test.h"

namespace ember {
namespace {

using OutcomeTest = DirectedBattleTest;

TEST_F(OutcomeTest, AVictoryClearsTheFieldAndTheShipSinksThenFliesOff) {
  BeginAdventure();
  RunFor(2);
  const Object& ship = *Find("Player");
  const float start = ship.Position().y;
  const Ref<Object> pickup = Instantiate(Template("pickups/coin"), Vec3{2, 4, 0});
  Manager().Victory();
  EXPECT_TRUE(ship.HasTag("Finish"));
  EXPECT_FALSE(pickup->IsActive() || MoveEnemy::isEnemyActive || Find("/hud/pause"));

  // The ship is 0.75 below its start after 1.12 seconds. The screen is still missing at about 2.02
  // seconds and is there at 3.52, by which time the ship has climbed 21 from its lowest point.
  RunFor(1.12F);
  EXPECT_NEAR(ship.Position().y, start - 0.75F, 0.03F);
  RunFor(0.9F);
  EXPECT_FALSE(Find("won"));
  RunFor(1.5F);
  EXPECT_TRUE(Find("won"));
  EXPECT_NEAR(ship.Position().y, start - 0.75F + 21, 0.2F);
}

TEST_F(OutcomeTest, TheFirstOfVictoryAndDefeatStands) {
  for (const bool victoryFirst : {true, false}) {
    BeginAdventure();
    // With the last wave already reached, the hit below leaves the ship in the scene. In the other
    // case the wave is raised only after the defeat, so that Victory has its chance and must still
    // be refused.
    if (victoryFirst) Manager().SetWave(Manager().MaxWave());
    Player::instance->TakeHit();
    EXPECT_EQ(Find("Player") != nullptr, victoryFirst);
    Manager().LevelFailedUIController();
    Manager().SetWave(Manager().MaxWave());
    Manager().Victory();
    // The screen of the losing side is looked for after each second, because one that opened late
    // or briefly would be just as wrong.
    for (int second = 0; second < 6; ++second) {
      RunFor(1);
      EXPECT_FALSE(Find(victoryFirst ? "lost" : "won"));
    }
    EXPECT_TRUE(Find(victoryFirst ? "won" : "lost"));
  }
}

TEST_F(OutcomeTest, TheDefeatScreenOpensASecondLaterAndRenewsTheContinue) {
  Prefs::SetInt("SaveLife", 1);
  BeginAdventure();
  EXPECT_TRUE(Music::IsPlaying());
  Manager().LevelFailedUIController();
  RunFor(0.9F);
  EXPECT_FALSE(Find("lost") || Music::IsPlaying());
  RunFor(0.2F);
  EXPECT_TRUE(Find("lost"));
  EXPECT_EQ(Prefs::GetInt("SaveLife"), 0);

  Manager().watchADSaveYourLife();
  EXPECT_TRUE(Manager().gameOver) << "a late reward must not revive a lost battle";
}

TEST_F(OutcomeTest, TheFirstRunKeepsTheSwitchesThatThePlayerHasSet) {
  Prefs::SetInt("Music", 0);
  BeginAdventure();
  // Zero here and a second OnEnable replay the first run. Music was stored as 0 and must stay so,
  // while the unset Sound becomes 1; reading with a default of -1 tells a missing key from a
  // stored 0.
  Manager().scenesValue = 0;
  Manager().OnEnable();
  EXPECT_EQ(Prefs::GetInt("Music", -1), 0);
  EXPECT_EQ(Prefs::GetInt("Sound", -1), 1);
  EXPECT_EQ(Prefs::GetInt("FirstOnApp"), 1);
}

class ContinueTest : public DirectedBattleTest {
 protected:
  ContinueTest() {
    Instantiate(Template("services/ads"));
    RunFor(3);
  }
  void Die() {
    Player::instance->TakeHit();
    // Long enough for the one-second delay of the defeat screen to pass.
    RunFor(1.1F);
  }
};

TEST_F(ContinueTest, SurvivalNeedsSixSecondsLeftAndATestFlightNeverOffersIt) {
  const std::string quick = "isQuickBattle: true, lowLevels: [a/*], medLevels: [b/*], highLevels: [c/*]";
  const std::tuple<GameState, std::string, int, bool> cases[] = {
      {GameState::AdventureScene, kTiers, 0, true}, {GameState::BossGame, kTiers, 0, true},
      {GameState::EndlessScene, kTiers, 5, false},  {GameState::EndlessScene, kTiers, 6, true},
      {GameState::EndlessScene, quick, 0, true},    {GameState::tryShip, kTiers, 60, false}};
  for (const auto& [state, director, secondsLeft, offered] : cases) {
    // The clock value is shared and survives from the case before, so it is switched off while the
    // battle begins and gets the seconds of this case just before the hit.
    survTimer::actualTime = survTimer::kOff;
    Begin(state, director);
    survTimer::actualTime = secondsLeft;
    Die();
    EXPECT_EQ(Manager().saveYourLifeUI->IsActive(), offered) << NameOf(state) << " " << secondsLeft;
    EXPECT_EQ(Time::scale, offered ? 0 : 1);
  }
}

TEST_F(ContinueTest, ItBringsTheShipBackPausedAndOnlyOnce) {
  BeginAdventure();
  Die();
  // Asking for the defeat screen while the offer is open must not use up the continue.
  Manager().LevelFailedUIController();
  Manager().watchADSaveYourLife();
  EXPECT_TRUE(Find("Player") && Find("pausePanel"));
  EXPECT_FALSE(Manager().gameOver || Manager().saveYourLifeUI->IsActive());

  // The revived battle stays paused until it is resumed. The second death then leads straight to
  // the defeat screen, with no new offer.
  Find("pausePanel")->SendMessage("OnClick_Resume");
  RunFor(3.5F);
  Die();
  EXPECT_TRUE(Find("lost"));
  EXPECT_FALSE(Manager().saveYourLifeUI->IsActive());
}

}  // namespace
}  // namespace ember
