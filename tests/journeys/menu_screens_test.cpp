/*
 * Walks through the menu's screens and back, and checks that no order or haste of taps leaves the
 * player stuck. A table of routes drives the main test: each step names a button, the screen it
 * must open and the state it must set, and the way back must uncover the same screens in reverse.
 * The other tests cover quitting, options, credits, hasty taps and the developer's controls.
 * Options and developer settings are checked across a new launch, since that is when they are read
 * again.
 */
#include "engine/engine.h"
#include "engine/ui/controls/back_key.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/inspection.h"
#include "menu/deco_in_main.h"
#include "support/menu_journey.h"

namespace ember {
namespace {

using enum GameState;

// The state is compared with the first of the two tracked states.
struct Step {
  const char* button;
  const char* screen;
  GameState state;
};

struct Route {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

// Steps shared by several routes, so a renamed button or screen is changed in one place.
constexpr Step kModes{"MODES", "/gameMenu", GameMenu};
constexpr Step kGarage{"GARAGE", "/garageShips", Garage};
constexpr Step kSkills{"SKILLS", "/skillWheel", gameSkillWheel};
constexpr Step kVersus{"VERSUS", "/pvpMenu", PvPMenu};
constexpr Step kBosses{"cards/boss", "/bossMenu", BossMenu};
constexpr Step kQuickBattles{"cards/quickBattle", "/quickBattleMenu", QuickBattleMenu};
constexpr Step kCoins{"/Header/coins", "/headerUI/shop", Shop};
constexpr Step kDiamonds{"/Header/diamonds", "/headerUI/shop", Shop};

// The names become test names, so they must be unique and free of spaces. The quit window sets no
// state of its own, which is why its step expects HomeScene.
const Route kRoutes[] = {
    {"Options", {{"content/options", "/mainMenu/options", SettingPopup}}},
    {"Profile", {{"/Header/profile", "/profile", Profile}}},
    {"Quit", {{"content/quit", "/quit", HomeScene}}},
    {"LuckyWheel", {{"WHEEL", "/luckyWheel", SpinWheel}}},
    {"Shop", {{"SHOP", "/headerUI/shop", Shop}}},
    {"Garage", {kGarage}},
    {"GarageShop", {kGarage, kCoins}},
    {"SkillsShop", {kSkills, kDiamonds}},
    {"VersusShop", {kVersus, kCoins}},
    {"Modes", {kModes}},
    {"ModesShop", {kModes, kDiamonds}},
    {"Bosses", {kModes, kBosses}},
    {"BossesShop", {kModes, kBosses, kCoins}},
    {"QuickBattles", {kModes, kQuickBattles}},
    {"QuickBattlesShop", {kModes, kQuickBattles, kCoins}},
    {"Survival", {kModes, {"cards/survival", "/gameMenu/survival", EndlessScene}}},
};

class MenuRoute : public MenuJourney, public testing::WithParamInterface<Route> {
 protected:
  // Takes the way back as a function, so the same walk serves both the button and the key. A
  // failed ASSERT leaves this method only, and the calling test goes on.
  void WalkThereAndBack(const std::function<void()>& goBack) {
    const std::vector<Step>& steps = GetParam().steps;
    for (const Step& step : steps) {
      Open(step.button);
      ASSERT_TRUE(Find(step.screen)) << Situation();
      EXPECT_EQ(States().first, step.state);
      EXPECT_THAT(AuditScreen(), testing::IsEmpty());
    }
    // Depth is unsigned, so it is compared before it is lowered: three steps give 2, 1, 0 and the
    // loop ends without using a wrapped value.
    for (size_t depth = steps.size(); depth-- > 0;) {
      goBack();
      EXPECT_FALSE(Find(steps[depth].screen)) << Situation();
      // Below the first step lies home, which has no entry in the route and is checked after the
      // loop.
      if (depth > 0) {
        ASSERT_TRUE(Find(steps[depth - 1].screen)) << Situation();
      }
    }
    ExpectHome();
  }

  void TapBackButton() {
    const std::vector<ReachableControl> controls = ReachableControls();
    // Finds the button by its BackKey component, not by a name, so it works on whichever screen is
    // open. Only controls that can be reached now are searched.
    const auto back =
        std::ranges::find_if(controls, [](const auto& c) { return c.object->template TryGet<BackKey>(); });
    ASSERT_NE(back, controls.end()) << Situation();
    game->Tap(back->position);
    Settle();
  }
};

TEST_P(MenuRoute, LeadsBackHomeByButtonAndByKey) {
  Launch();
  WalkThereAndBack([this] { TapBackButton(); });
  // The second walk starts where the first ended, so it also shows that the first left the menu in
  // order.
  WalkThereAndBack([this] { PressBack(); });
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuRoute, testing::ValuesIn(kRoutes), testing::PrintToStringParamName());

TEST_F(MenuJourney, TheBackKeyAtHomeAsksBeforeQuittingOnAnyFrame) {
  Launch();
  EXPECT_THAT(AuditScreen(), testing::IsEmpty());
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Nothing runs between the key and the check, so the window must be there at once. Seven
    // frames later the key must close it again, even if it is still on its way in.
    game->Key("back");
    EXPECT_TRUE(Find("/quit"));
    game->Step(7);
    game->Key("back");
    EXPECT_FALSE(Find("/quit"));
  }
  EXPECT_FALSE(Engine::IsQuitRequested());
  PressBack();
  Tap("YES");
  EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(MenuJourney, OptionsSwitchSoundMusicAndVibration) {
  Launch();
  Open("content/options");
  // Tapping a lit switch turns it off. Sound is then turned on again, so the next launch must find
  // one switch off and one on.
  for (const char* row : {"music/lit", "sound/lit", "vibration/lit"}) Tap(row);
  EXPECT_EQ(*DecoInMain::CheckVibrate, 0);
  Tap("sound/unlit");

  Reopen();
  Launch();
  Open("content/options");
  // The default of -1 tells a stored 0 from a value that was never saved.
  EXPECT_EQ(Prefs::GetInt("Music", -1), 0);
  EXPECT_TRUE(Driver::FindButton("music/unlit"));
  EXPECT_TRUE(Driver::FindButton("sound/lit"));
}

TEST_F(MenuJourney, CreditsRollUntilTouchedAndStartOverEachTime) {
  Launch();
  // Two rounds, closed first by the button and then by the key. The second also proves that the
  // roll begins at the top again.
  for (const bool byKey : {false, true}) {
    Open("content/options");
    Tap("CREDITS");
    EXPECT_EQ(States().first, CreditsPopup);
    EXPECT_FALSE(Find("/mainMenu/options"));
    const ScrollView& roll = *FindOn<ScrollView>("/mainMenu/credits/window/roll");
    // A position of 1 is the top, and it falls as the credits roll.
    EXPECT_NEAR(roll.NormalizedPosition().y, 1, 0.001);
    Settle();
    EXPECT_LT(roll.NormalizedPosition().y, 0.95);

    game->Tap({0.5F, 0.5F});
    // After the touch the position must stay exactly here, however long the screen remains open.
    const float stoppedAt = roll.NormalizedPosition().y;
    Settle();
    EXPECT_FLOAT_EQ(roll.NormalizedPosition().y, stoppedAt);
    byKey ? PressBack() : Open("credits/window/close");
    ExpectHome();
  }
}

TEST_F(MenuJourney, HastyTapsLeaveNoBlankScreen) {
  Launch();
  Open("MODES");
  Tap(kQuickBattles.button);
  // Goes back while the next screen is still opening; the modes below must be usable again.
  PressBack();
  EXPECT_TRUE(Driver::FindButton(kBosses.button)) << Situation();
  PressBack();

  Open("VERSUS");
  // Leaves and comes back soon after, so the closing of the first visit must not hide the second.
  game->Key("back");
  game->Run(0.5F);
  Open("VERSUS");
  EXPECT_TRUE(Find("/pvpMenu")) << Situation();
}

TEST_F(MenuJourney, DeveloperControlsExistOnlyWithCheats) {
  // A stored god mode from earlier must have no effect while cheats are off.
  Prefs::SetInt("godMode", 1);
  Launch();
  EXPECT_FALSE(Driver::FindButton("DEV"));
  EXPECT_FALSE(*setup::GM);

  UseSettings("cheats: true");
  // The setting takes effect with the next launch, not in the menu already open.
  Launch();
  EXPECT_TRUE(*setup::GM);
  Open("DEV");
  EXPECT_THAT(AuditScreen(), testing::IsEmpty());
  Tap("allLevels/switch");
  EXPECT_EQ(Prefs::GetInt("LevelCompleted"), 103);

  Open("DELETE SAVE");
  EXPECT_EQ(Prefs::GetInt("LevelCompleted"), 0);
  AwaitText("5.000.000");
  Open("CONFIRM");
  EXPECT_EQ(FindAllOfType<setup>(true).size(), 1U);
  ExpectHome();
}

TEST_F(MenuJourney, ADeveloperPlayerIsSetEvenWhileAnotherSceneIsOnItsWay) {
  UseSettings("cheats: true");
  Launch();
  Open("DEV");
  Tap("rows/user");
  game->Type("Ace");
  Tap("SHIP TEST");
  // Too short for the new scene to arrive, so the player is set while it is still loading. The
  // name must be stored even so.
  game->Run(0.1F);
  Tap("SET PLAYER");
  AwaitScene("ship_test");
  game->Run(1);
  EXPECT_EQ(Prefs::GetString("setUserName"), "Ace");
}

}  // namespace
}  // namespace ember
