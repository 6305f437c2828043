/*
 * Plays matches from the menu through the lobby into the battle, or starts the MultiPlayer scene
 * directly where the battle alone matters. The tests steer the match through the shared Director,
 * Ship and Rival, and read the outcome from the coins, the screen and PvpStatistics. They often
 * set the wave index, a shield or a chance of the rival by hand, so that the result does not
 * depend on luck or flying. VersusDisplay repeats a layout check at two screen heights.
 */
#include <gmock/gmock.h>

#include "battle/game_state.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "menu/setup.h"
#include "online/pvp/opponents/pvp_ai_player.h"
#include "online/pvp/pvp_contorller.h"
#include "online/pvp/pvp_statistics.h"
#include "online/pvp/pvp_user_widget.h"
#include "online/pvp/pvp_wave_data.h"
#include "platform/device.h"
#include "support/drawn_widgets.h"
#include "support/match_journey.h"

namespace ember {
namespace {

using VersusJourney = MatchJourney;

TEST_F(VersusJourney, AWonMatchPaysAndIsRemembered) {
  EnterMatch();
  EXPECT_EQ(Rival().name(), *pvpContorller::CurrentEnemyName);
  const int coins = setup::Coins();
  // Kept by name because the wave object does not outlast the battle, while the statistics are
  // looked up by this name after the restart.
  const std::string firstWave = Director().Waves.at(0).waveObject->Name();
  FlyToVictory();
  EXPECT_EQ(setup::Coins(), coins + 2000);

  Tap("CONTINUE");
  Tap("skirmish");

  // Everything below is read after a restart, so the win must have reached the save.
  Reopen();
  game->Start("MultiPlayer", GameState::PvP);
  game->Run(1);
  PvpStatistics& statistics = *PvpStatistics::Instance();
  EXPECT_EQ(statistics.VictoryCount(), 1);
  EXPECT_EQ(statistics.speedDifficulty, 11);
  EXPECT_EQ(statistics.GetWaveData(firstWave).finishCount, 1);
  // With a single finish the average is the time of that one flight, which varies, hence the wide
  // range.
  EXPECT_THAT(statistics.GetWaveData(firstWave).averageTime, testing::AllOf(testing::Gt(8), testing::Lt(40)));
}

TEST_F(VersusJourney, EachArenaShowsItsPrizeAsEveryAmountIsWritten) {
  OpenVersus();
  for (const char* prize : {"2.000", "4.000", "7.000"}) EXPECT_TRUE(Driver::Shows(prize)) << prize;
}

TEST_F(VersusJourney, NextLeadsThroughTheLobbyIntoTheSameArena) {
  OpenVersus();
  Tap("duel");
  AwaitMatch("MultiPlayer1_3");
  // An index equal to the wave count ends the match as if all waves had been flown.
  Director().ActiveWaveIndex = Director().WaveCount();
  Tap("NEXT");
  // Screens such as the bonus wheel may come before the menu, and the back key declines them. Up
  // to three presses are made, each after two seconds without Main.
  for (int i = 0; i < 3 && !game->RunUntilScene("Main", 2); ++i) PressBack();
  AwaitText("OPPONENT FOUND", 10);
  AwaitMatch("MultiPlayer1_3");
}

TEST_F(VersusJourney, ALostMatchConsolesAndCanBeReplayedOrLeft) {
  EnterMatch();
  const int coins = setup::Coins();
  for (const char* wayOn : {"REPLAY", "BACK"}) {
    // On the second round this shows that REPLAY began a new match with full lives.
    EXPECT_EQ(Ship().Lives, 3);
    LoseAllLives();
    AwaitText("DEFEAT", 50);
    Tap(wayOn);
    game->Run(3);
  }
  // Each of the two defeats pays 200; the coins were counted before the first one.
  EXPECT_EQ(setup::Coins(), coins + 2 * 200);
  EXPECT_EQ(PvpStatistics::Instance()->lifeDropDifficulty, 8);
  EXPECT_TRUE(Driver::FindButton("skirmish")) << Situation();
}

TEST_F(VersusJourney, TheLobbyKeepsItsTimetable) {
  OpenVersus();
  Tap("showdown");
  const double opened = Time::now;
  // Looked up afresh on each call, since the counter is not there until the countdown begins;
  // callers must check for null.
  const auto counter = [] { return FindOn<Text>("/pvpLobby/counter/count"); };
  AwaitText("OPPONENT FOUND", 8);
  EXPECT_NEAR(Time::now - opened, 7, 0.2);
  for (const auto& [text, due] : {std::pair("4", 10.1), {"3", 11.1}, {"2", 12.1}, {"1", 13.1}, {"GO", 14.1}}) {
    // The copy in the capture list is needed because a lambda could not capture a structured
    // binding before C++20. A timeout is not checked here, as the comparison of times below
    // reports it.
    game->RunUntil([&, text = text] { return counter() && counter()->text == text; }, 4);
    EXPECT_NEAR(Time::now - opened, due, 0.25) << text;
  }
  AwaitMatch("MultiPlayer2_2");
  EXPECT_EQ(Director().WaveCount(), 10);
}

TEST_F(VersusJourney, BackAtAnyMomentStartsNoBattleAndAnotherArenaCanBeChosen) {
  OpenVersus();
  // By the timetable above, 1 and 5 s fall into the search, 8 s comes just after the opponent is
  // found at 7 s, and 12 s lies within the countdown.
  for (const float stay : {1.0F, 5.0F, 8.0F, 12.0F}) {
    Tap("skirmish");
    game->Run(stay);
    PressBack();
    // Fifteen seconds outlast the whole lobby, whose GO comes at about 14 s, so a start left
    // scheduled would show up.
    EXPECT_FALSE(game->RunUntilScene("MultiPlayer", 15)) << stay;
    EXPECT_EQ(TrackingSceneController::State(), GameState::HomeScene);
    Tap("VERSUS");
  }
  Tap("duel");
  AwaitMatch("MultiPlayer1_3");
}

TEST_F(VersusJourney, ALostNetworkBreaksTheMatchOffEvenInAPause) {
  EnterMatch();
  game->Run(5);
  PressBack();
  // The back key has paused the match, so this loss must be noticed while the game time stands
  // still.
  Device::Current().OverrideNetwork(false);
  game->Step();
  EXPECT_TRUE(GameManagerBehavior::IsGameOver());
  Device::Current().OverrideNetwork(true);
  Tap("MAIN MENU");
  AwaitScene("Main");
  EXPECT_EQ(PvpStatistics::Instance()->GameCount(), 0);
  // The pause must not leave the menu with a stopped clock.
  EXPECT_EQ(Time::scale, 1);

  ReachHome();
  Tap("VERSUS");
  Tap("skirmish");
  Device::Current().OverrideNetwork(false);
  AwaitText("NO CONNECTION");
  EXPECT_FALSE(game->RunUntilScene("MultiPlayer", 15));
  Tap("BACK");
  game->Run(1);
  EXPECT_TRUE(Driver::FindButton("ADVENTURE")) << Situation();
}

TEST_F(VersusJourney, AMatchBrokenOffBeforeItBeganLeavesEverybodyStanding) {
  Device::Current().OverrideNetwork(false);
  game->Start("MultiPlayer", GameState::PvP);
  // Long enough for several waves, yet neither the rival nor the match clock may move.
  game->Run(70);
  EXPECT_TRUE(Driver::Shows("CONNECTION LOST"));
  EXPECT_EQ(Rival().CurrentWaveIndex(), 0);
  EXPECT_EQ(Director().GameTime, 0);
}

TEST_F(VersusJourney, TheComputerPacesItselfByThePlayersAverages) {
  PvpStatistics::Initialize();
  game->Start("MultiPlayer", GameState::PvP);
  game->Step(2);
  // With 9 s on record for each wave the rival should need about as long. Seven waves of at most
  // 10 s, plus 5 s to spare, give the limit of 75 s; six waves of at least 8 s give the lower
  // bound of 48 s.
  for (const auto& wave : Director().Waves)
    PvpStatistics::Instance()->GetWaveData(wave.waveObject->Name()).UpdateTime(9);
  // The player survives without clearing the waves, so the defeat comes from the rival finishing
  // first.
  Ship().ShieldLifeProtection(600);
  AwaitText("DEFEAT", 7 * 10 + 5);
  EXPECT_GE(Rival().CurrentWaveIndex(), 6);
  EXPECT_GT(Director().GameTime, 6 * 8);
}

TEST_F(VersusJourney, TheComputerIsProtectedAfterEachLostLifeAndFallsWithTheLast) {
  game->Start("MultiPlayer", GameState::PvP);
  game->Run(0.5F);
  // A rival of the test's own, whose difficulties can be replaced without touching the one in the
  // match.
  auto& rival = Object::Create("unlucky").Add<PvpAiPlayer>();
  rival.difficultyData.difficulties.assign(2, {.speed = 0, .lifeDropChance = 1000});
  game->Step();
  for (int lives = 2; lives >= 0; --lives) {
    const double since = Time::now;
    ASSERT_TRUE(game->RunUntil([&] { return rival.LivesLeft() == lives; }, 4.5F));
    // About three seconds must pass before each loss, the first included, even though the chance
    // of losing a life is set as high as 1000.
    EXPECT_GE(Time::now - since, 2.95);
    EXPECT_EQ(rival.IsDead(), lives == 0);
  }
  const float fellAt = rival.CurrentWaveTime();
  game->Run(1);
  EXPECT_EQ(rival.CurrentWaveTime(), fellAt);
}

TEST_F(VersusJourney, NoWaveOfThePoolsEndsWithoutTheShip) {
  game->Start("MultiPlayer", GameState::PvP);
  game->Step(2);
  // The director and the manager are stopped so that they neither start waves nor end the match
  // while the test switches the waves by hand.
  Director().StopRoutines();
  GameManagerBehavior::Instance->SetEnabled(false);
  Ship().object().SetActive(false);
  for (const Ref<PvpWaveData>& wave : Director().object().AllInChildren<PvpWaveData>(true)) {
    wave->object().SetActive(true);
    // A match goes on for up to this long after the player has fallen. Enemies must still be there
    // at the end of it, or a wave would count as cleared with nobody flying.
    game->Run(Director().rules.deathTimeLimit);
    EXPECT_THAT(*MoveEnemy::AllEnemies, testing::Not(testing::IsEmpty())) << wave->object().Name();
    wave->object().SetActive(false);
    // Loops over a copy, because recycling can change the list of enemies.
    for (const Ref<MoveEnemy>& enemy : std::vector(*MoveEnemy::AllEnemies)) Recycle(enemy->object());
    game->Step();
  }
}

TEST_F(VersusJourney, TheComputerChangesToAnotherOfItsAllowedShipsAtEveryTick) {
  PvpStatistics::Initialize();
  game->Start("MultiPlayer", GameState::PvP);
  game->Step(2);
  Ship().ShieldLifeProtection(600);
  Director().rules.aiShipChangeChance = 1000;
  const PvpAiPlayer& rival = Instantiate(Template("pvp/computer_opponent")).Get<PvpAiPlayer>();

  std::vector<std::pair<int, double>> changes;
  game->RunUntil(
      [&] {
        // The rival begins with ship 0, so the first entry is the first change away from it.
        if (rival.CurrentShipIndex() != (changes.empty() ? 0 : changes.back().first)) {
          changes.emplace_back(rival.CurrentShipIndex(), Time::now);
        }
        return changes.size() == 20;
      },
      40);
  ASSERT_EQ(changes.size(), 20);
  // With ship 0 as the only choice there would be nothing to change to.
  EXPECT_GT(rival.BestAvailableShip(), 0);
  for (const auto& [ship, at] : changes)
    EXPECT_THAT(ship, testing::AllOf(testing::Ge(0), testing::Le(rival.BestAvailableShip())));
  // A tick comes every 0.8 to 1.2 s, and each one changes the ship.
  for (size_t i = 1; i < changes.size(); ++i) EXPECT_LT(changes[i].second - changes[i - 1].second, 1.25) << i;
}

/// A match at the widest and at the tallest shape of screen, in screen pixels.
class VersusDisplay : public MatchJourney, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // The height must be set before the game is opened again with it.
    options.height = GetParam();
    Reopen();
  }
};

// The longest name that the game makes is a first name of six letters and six digits; one that a player types, and
// so a recorded rival's, has up to fourteen letters of any width. Those shrink or are cut short, but never reach the
// hearts.
TEST_P(VersusDisplay, TheRivalsNameKeepsClearOfItsHearts) {
  constexpr float kClearance = 12;
  EnterMatch();
  PvpUserWidget& rival = *Find("matchDisplay/right")->InChildren<PvpUserWidget>();
  const Object& title = *rival.object().FindChild("title");
  for (const char* name : {"Justin999999", "Christopher_14", "WWWWWWWWWWWWWW"}) {
    SCOPED_TRACE(name);
    rival.ShowName(name);
    const std::optional<PlacedWidget> shown = Placed(title);
    ASSERT_TRUE(shown);
    // Measures the drawn letters and not the widget's box, which may reach further than the text.
    const Box ink = InkOf(*shown);
    for (const Object* heart : rival.object().FindChild("lives")->Children()) {
      const std::optional<PlacedWidget> drawn = Placed(*heart);
      ASSERT_TRUE(drawn && IsDrawn(*drawn));
      EXPECT_LE(ink.max.x + kClearance, drawn->state.frame.Bounds().min.x) << heart->Path();
    }
    // The fourteen W's may be cut short; the other two names must fit whole.
    if (std::string_view(name) != "WWWWWWWWWWWWWW") {
      const auto& text = dynamic_cast<const Text&>(*shown->widget);
      EXPECT_TRUE(text.SetIn(shown->state.frame.box.Size()).fits) << "shown whole";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, VersusDisplay, testing::Values(960, 1260));

}  // namespace
}  // namespace ember
