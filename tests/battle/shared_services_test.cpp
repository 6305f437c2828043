/*
 * Exercises helpers that the battle shares: scene classification, the state tracker, timers,
 * weighted picks and stored dates. Trackers and some timers have to survive a scene change, so
 * those tests load a second scene and look at what is left.
 */
#include "battle/game_state.h"
#include "battle/timer.h"
#include "battle/utilities.h"
#include "platform/prefs.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using SharedServices = EngineTest;

TEST_F(SharedServices, ScenesAreClassifiedByExactNameAndThenByPrefix) {
  const std::pair<const char*, SceneID> scenes[] = {
      {"Map_Level", SceneID::AdventureSelector}, {"LEVEL104", SceneID::Adventure}, {"bossMode", SceneID::Boss},
      {"MultiPlayer1_3", SceneID::Multiplayer},  {"Endless", SceneID::Other},      {"Mainly", SceneID::Other},
  };
  for (const auto& [name, id] : scenes) EXPECT_EQ(TrackingSceneController::Classify(name), id) << name;
}

TEST_F(SharedServices, TheFirstTrackerKeepsItsStateAcrossScenes) {
  const char* scene = "children: {tracker: {base: TrackingScene}}";
  LoadScene(scene);
  TrackingSceneController::Set(GameState::Shop, GameState::Garage);
  // The second scene brings a tracker of its own, which must give way to the first within a step
  // and leave the state alone.
  LoadScene(scene);
  Step();
  EXPECT_EQ(FindAllOfType<TrackingSceneController>().size(), 1);
  EXPECT_EQ(TrackingSceneController::State(), GameState::Shop);
}

TEST_F(SharedServices, TimersEndWithTheirCallerOrElseOutliveTheScene) {
  std::string heard;
  Timer::Invoke(
      Make("Timer: {}").Get<Timer>(), [&] { heard += "owned "; }, 0.5F, true);
  Timer::Invoke([&] { heard += "game "; }, 0.5F);
  Timer::Invoke([&] { heard += "real "; }, 0.5F, true);
  Timer::InvokeWhen([&] { heard += "when "; }, [] { return Time::scale > 0; });
  Timer::InvokeRepeating([&] { heard += "again "; }, 0.25F, 0.5F);
  // An empty callback must be accepted and do nothing.
  Timer::InvokeNextFrame(nullptr);
  Time::scale = 0;
  LoadScene("children: {}");
  RunFor(1);
  Time::scale = 1;
  RunFor(1);
  // While time stands still only the real timer fires, and the owned one has gone with its scene.
  // Once time runs, the condition holds at once, the repeating timer fires at 0.25, the game timer
  // at 0.5 and the repeating one again at 0.75; its next turn at 1.25 is too late.
  EXPECT_EQ(heard, "real when again game again ");
}

TEST_F(SharedServices, PicksFollowTheirWeights) {
  int counts[3] = {};
  for (int i = 0; i < 4000; ++i) ++counts[Utilities::Random(std::vector<float>{1, 0, 3})];
  // Weight 1 of 4 in 4000 picks gives 1000 on average with a spread of about 27, so a margin of
  // 100 hardly ever fails by chance.
  EXPECT_NEAR(counts[0], 1000, 100);
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(Utilities::Random(std::vector<float>{}), -1);
  // A whole number counts in thousandths and a fraction up to 1, so 1000 and 1.0 both mean
  // certain.
  EXPECT_TRUE(Utilities::Chance(1000) && !Utilities::Chance(0) && Utilities::Chance(1.0F) && !Utilities::Chance(0.0F));
}

TEST_F(SharedServices, TickTextRoundTripsAndMalformedTextReadsAsTheDefault) {
  const DateTime stored(2024, 2, 29, 7, 8, 9);
  const DateTime fallback(2000, 1, 1);
  Utilities::SetPlayerPref("when", stored);
  EXPECT_EQ(Utilities::GetPlayerPrefDateTime("when", fallback), stored);
  // Nothing, a word, a number with a letter after it and a number too large for 64 bits must all
  // be refused as a whole.
  for (const char* text : {"", "soon", "12x", "99999999999999999999"}) {
    Prefs::SetString("when", text);
    EXPECT_EQ(Utilities::GetPlayerPrefDateTime("when", fallback), fallback) << text;
    EXPECT_EQ(Utilities::GetPlayerPrefTimeSpan("when", "5"), TimeSpan(5)) << text;
  }
  EXPECT_EQ(Utilities::FormatTime(stored), "07:08:09");
  // Five days and three hours are 123 hours; the hours stop at 99 while minutes and seconds stay
  // as they are.
  EXPECT_EQ(Utilities::FormatTime(TimeSpan(5, 3, 4, 5)), "99:04:05");
}

}  // namespace
}  // namespace ember
