/*
 * Checks the ways through the menu that messages and scene changes open: a command left for the
 * next launch, an action due after a battle, trips from the map and the roads back. A message is
 * written first and then picked up by a launch or by the controller, after which the tests compare
 * the screen found with the pair of tracked states. The controller must outlive scene changes
 * without a second one appearing beside it.
 */
#include "support/menu_journey.h"

namespace ember {
namespace {

using enum GameState;

// A message, the screen and states it must lead to, and how many back presses reach home from
// there. A startSkin of -1 asks for no skin.
struct Command {
  const char* text;
  int startSkin;
  const char* screen;
  std::pair<GameState, GameState> states;
  int stepsFromHome;
};

// The text becomes part of the test's name, which must be unique in the suite. StartGarage is
// listed twice, so the row with a skin is named StartGarageSkin.
void PrintTo(const Command& command, std::ostream* out) {
  *out << command.text << (command.startSkin < 0 ? "" : "Skin");
}

const Command kCommands[] = {
    {"StartSpin", -1, "/luckyWheel", {SpinWheel, HomeScene}, 1},
    {"StartQuickBattle", -1, "/quickBattleMenu", {QuickBattleMenu, GameMenu}, 2},
    {"StartBossMenu", -1, "/bossMenu", {BossMenu, HomeScene}, 2},
    {"StartSurvival", -1, "/gameMenu/survival", {GameMenu, HomeScene}, 2},
    {"PVPMenu", -1, "/pvpMenu", {PvPMenu, HomeScene}, 1},
    {"StartGameMenu", -1, "/gameMenu", {GameMenu, HomeScene}, 1},
    {"StartGarage", -1, "/garageShips", {Garage, HomeScene}, 1},
    {"StartGarage", 2, "/garageSkins", {GarageSkin, HomeScene}, 2},
    {"StartDroneGarage", -1, "/garageDrones", {Garage, HomeScene}, 1},
    {"StartShieldGarage", -1, "/garageShields", {Garage, Garage}, 1},
};

class MenuCommand : public MenuJourney, public testing::WithParamInterface<Command> {};

TEST_P(MenuCommand, OpensItsScreenOnceWithAWayHome) {
  const Command& command = GetParam();
  // Both values have to be stored before the launch that acts on them.
  MenuMessage::Write(command.text);
  Prefs::SetInt("Start Skin", command.startSkin);
  Launch();
  EXPECT_TRUE(Find(command.screen)) << Situation();
  EXPECT_EQ(States(), command.states);
  // The command is used up once it has run, so a later launch does not repeat it.
  EXPECT_EQ(Prefs::GetString(MenuMessage::kKey), "null");
  for (int step = 0; step < command.stepsFromHome; ++step) PressBack();
  ExpectHome();
}

INSTANTIATE_TEST_SUITE_P(Commands, MenuCommand, testing::ValuesIn(kCommands), testing::PrintToStringParamName());

TEST_F(MenuJourney, AnUnlockedModeIsShownAfterTheBattleAndBlinksUntilSeen) {
  Launch();
  Open("ADVENTURE");
  setup::lockSystemActionMessage = "BossMode";
  setup::backMain = true;
  Menu().chkLockSystemActionMessage();
  // On the map the message must stay in place. It is acted on and cleared when the Main scene is
  // up.
  EXPECT_EQ(*setup::lockSystemActionMessage, "BossMode");
  AwaitScene("Main");
  EXPECT_EQ(States(), StatePair(GameMenu, HomeScene));
  EXPECT_EQ(*setup::lockSystemActionMessage, "");

  const auto lit = [] { return Menu().blinkingBossIcon->IsActiveSelf(); };
  // Seen lit and then unlit within a second each, the icon is blinking and not merely on. Once the
  // modes have been opened again, it must stay dark for a whole second.
  EXPECT_TRUE(game->RunUntil(lit, 1));
  EXPECT_TRUE(game->RunUntil(std::not_fn(lit), 1));
  PressBack();
  Open("MODES");
  EXPECT_FALSE(game->RunUntil(lit, 1));
}

TEST_F(MenuJourney, AGarageActionOpensItsTabUnlessItsNumberIsBroken) {
  Launch();
  // No number, a number of zero, one too large for a 32-bit integer, and an unknown action: each
  // must leave the menu at home.
  for (const char* broken : {"garageDrone", "garageShip0", "garageShield99999999999", "somethingElse"}) {
    setup::lockSystemActionMessage = broken;
    Menu().chkLockSystemActionMessage();
    EXPECT_EQ(States(), kHome) << broken;
  }
  setup::lockSystemActionMessage = "garageDrone3";
  Menu().chkLockSystemActionMessage();
  Settle();
  EXPECT_TRUE(Find("/garageDrones"));
  EXPECT_EQ(States(), StatePair(Garage, HomeScene));
}

TEST_F(MenuJourney, TheMapKeepsTheHeaderAndLeadsToShopGarageAndWheel) {
  Launch();
  Open("ADVENTURE");
  const auto expectMap = [] {
    EXPECT_EQ(Scenes::Name(), "Map_level");
    EXPECT_EQ(States(), StatePair(AdventureScene, AdventureScene));
    EXPECT_EQ(FindAllOfType<setup>(true).size(), 1U);
    EXPECT_TRUE(Driver::FindButton("/Header/back")) << Situation();
  };
  const std::pair<const char*, const char*> outings[] = {{"/Header/coins", "/headerUI/shop"},
                                                         {"setupHelper.showGarage", "/garageShips"},
                                                         {"setupHelper.showSpinWheel", "/luckyWheel"}};
  // The map is checked before each outing and again after the last, so a trip that damages the
  // header or leaves a second controller is caught on return.
  for (const auto& [button, screen] : outings) {
    expectMap();
    Open(button);
    EXPECT_TRUE(Find(screen)) << Situation();
    PressBack();
  }
  expectMap();
  // From the map, back leads to the modes first and only then home.
  PressBack();
  EXPECT_TRUE(Find("/gameMenu")) << Situation();
  PressBack();
  ExpectHome();
}

TEST_F(MenuJourney, TheGarageLeadsBackToTheMapAlsoAfterABattle) {
  Launch();
  Open("ADVENTURE");
  // Sets the tracked states by hand to what a battle leaves behind, without playing one.
  TrackingSceneController::Set(BeforeStart, AdventureScene);
  Open("setupHelper.showGarage");
  PressBack();
  EXPECT_EQ(Scenes::Name(), "Map_level");
}

TEST_F(MenuJourney, QuittingOnTheMapAfterAWinStartsAtHomeAgain) {
  Launch();
  // The message is still waiting when the game is closed on the map; the next launch must start at
  // home all the same.
  MenuMessage::Write("Adventure");
  Open("ADVENTURE");
  Reopen();
  Launch();
  ExpectHome();
}

TEST_F(MenuJourney, RoadsBackToTheMenuLeaveNothingBehind) {
  const std::function<void()> roads[] = {[] { Menu().backNewMenu(); }, [] { Menu().backMainMenu(); },
                                         [] { Menu().loadOldMainMenu(); }, [] { Scenes::Load("Main"); }};
  Launch();
  std::optional<size_t> roots;
  for (const auto& road : roads) {
    Open("ADVENTURE");
    road();
    AwaitScene("Main");
    Settle();
    ExpectHome();
    // The first round has no earlier count and compares the number with itself. Later rounds must
    // match the round before, so an object left behind by any of them shows up as one root too
    // many.
    EXPECT_EQ(SceneRoots().size(), roots.value_or(SceneRoots().size()));
    roots = SceneRoots().size();
  }
}

TEST_F(MenuJourney, TheControllerLivesOnIntoATestFlight) {
  Launch();
  Open("GARAGE");
  Menu().OnClick_tryShip();
  AwaitScene("tryShip");
  Settle();
  EXPECT_EQ(States().first, tryShip);
  // The controller comes along into the flight, but its loading screen and header must not lie
  // over it.
  EXPECT_FALSE(Menu().loadingScreen->IsActive());
  EXPECT_FALSE(Menu().header->IsActive());
}

}  // namespace
}  // namespace ember
