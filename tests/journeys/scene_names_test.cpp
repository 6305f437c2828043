/*
 * Loads scenes by name or from the developer's panel, checks what came up, and walks home again.
 * The rows of kLaunched run through two suites, once by a direct start and once by their button,
 * while the rows of kOthers are only started directly. Both suites end in the same GoHome, so a
 * scene passes only if the player can also get out of it. The single tests below them follow
 * particular ways between the map, the garage, the shop and the mode menu.
 */
#include "support/menu_journey.h"

namespace ember {
namespace {

using enum GameState;

struct Visit {
  const char* scene;
  GameState state;
  /// The button on the developer's panel that leads there, if there is one.
  const char* launcher = nullptr;
};

// PrintToStringParamName takes the test's name from this output, so a scene's name must consist of
// letters, digits and underscores and must not occur twice in one table.
void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.scene; }

const Visit kLaunched[] = {
    {"Map_level", BeforeStart, "MAP TEST"},          {"survivalBattle", EndlessScene, "SURVIVAL TEST"},
    {"quickBattle", EndlessScene, "CHALLENGE TEST"}, {"MultiPlayer", EndlessScene, "MATCH TEST"},
    {"power_test", EndlessScene, "POWER TEST"},      {"Endless", EndlessScene, "ENDLESS TEST"},
    {"ship_test", EndlessScene, "SHIP TEST"},        {"drone_shield_stb", EndlessScene, "EQUIPMENT TEST"},
};

const Visit kOthers[] = {
    {"Map_Level", AdventureScene}, {"Level1", AdventureScene},
    {"Level104", AdventureScene},  {"bossMode", BossGame},
    {"MultiPlayer1_3", PvP},       {"MultiPlayer2_2", PvP},
    {"tryShip", tryShip},          {"tryDrone", tryDrone},
    {"tryShield", tryShield},      {"ExtraNehezites", AdventureScene},
};

class SceneName : public MenuJourney, public testing::WithParamInterface<Visit> {
 protected:
  /// By the back key alone, but for the pause panel's way out.
  void GoHome() {
    // Bounds the walk: a scene that ignores the back key fails in ExpectHome after five presses
    // instead of looping for ever.
    constexpr int kLongestWay = 5;
    for (int step = 0; step < kLongestWay && !Driver::FindButton("/home/content/start/adventure"); ++step) {
      PressBack();
      if (Driver::FindButton("PauseInGame.OnClick_Home")) Open("PauseInGame.OnClick_Home");
    }
    ExpectHome();
    EXPECT_EQ(Time::scale, 1);
  }
};

TEST_P(SceneName, LoadsAndCanBeLeft) {
  const Visit& visit = GetParam();
  game->Start(visit.scene, visit.state);
  Settle();
  // Case is ignored because the tables hold both "Map_level" and "Map_Level".
  EXPECT_STRCASEEQ(std::string(Scenes::Name()).c_str(), visit.scene);
  GoHome();
}

INSTANTIATE_TEST_SUITE_P(Launched, SceneName, testing::ValuesIn(kLaunched), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Others, SceneName, testing::ValuesIn(kOthers), testing::PrintToStringParamName());

// A type of its own gives this test its own instantiation, which keeps out kOthers, whose rows
// have a null launcher.
class DeveloperLauncher : public SceneName {};

TEST_P(DeveloperLauncher, LeadsToItsSceneAndBack) {
  const Visit& visit = GetParam();
  UseSettings("cheats: true");
  Launch();
  Open("DEV");
  Tap(visit.launcher);
  AwaitScene(visit.scene);
  game->Run(7);  // The ship test begins with a video.
  EXPECT_EQ(States().first, visit.state);
  GoHome();
}

INSTANTIATE_TEST_SUITE_P(Launched, DeveloperLauncher, testing::ValuesIn(kLaunched), testing::PrintToStringParamName());

TEST_F(MenuJourney, AShopOpenedOverTheProfileOnTheMapCanBeLeftByEitherBack) {
  UseSettings("cheats: true");
  for (const bool byKey : {false, true}) {
    Reopen();
    Launch();
    Open("DEV");
    Tap("MAP TEST");
    AwaitScene("Map_level");
    PressBack();  // Off the pre-battle panel, which leaves the header's profile button showing.
    // The profile is opened first and the shop over it, so one step back has to close both:
    // neither the shop nor the header's back button may remain.
    for (const char* header : {"/Header/profile", "/Header/coins"}) Open(header);
    byKey ? PressBack() : Open("/Header/back");
    EXPECT_FALSE(Find("/headerUI/shop") || Driver::FindButton("/Header/back")) << byKey << Situation();
    Open("dock/home");
    ExpectHome();
  }
}

TEST_F(MenuJourney, AMapStartedByItselfLeadsToTheGarageAndBack) {
  game->Start("Map_level", AdventureScene);
  Settle();
  Open("GARAGE");
  EXPECT_TRUE(Find("/garageShips")) << Situation();
  PressBack();
  EXPECT_EQ(Scenes::Name(), "Map_level");
}

TEST_F(MenuJourney, TheGarageCanBeLeftAfterAGameThatWasKilledOnItsWayToTheMap) {
  MenuMessage::Write("Adventure");
  Launch();
  Open("GARAGE");
  PressBack();
  EXPECT_EQ(Scenes::Name(), "Map_level") << Situation();
}

TEST_F(MenuJourney, EndlessOpensAfterTheFourthLevel) {
  // The two values lie on either side of the limit: with 3 levels completed the button must be
  // missing, with 4 it must be there.
  for (const int completed : {3, 4}) {
    Reopen();
    Prefs::SetInt("LevelCompleted", completed);
    Launch();
    Open("MODES");
    EXPECT_EQ(Driver::FindButton("Main.OnClick_StartEndless").has_value(), completed == 4);
  }
}

}  // namespace
}  // namespace ember
