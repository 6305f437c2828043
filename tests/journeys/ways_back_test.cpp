#include "engine/ui/controls/back_key.h"
#include "engine/ui/inspection.h"
#include "support/garage.h"

namespace ember {
namespace {

/// A player who presses the back key before the screen in front has settled, for whom every mode is open.
class HastyBack : public GarageRoad {
 protected:
  HastyBack() { Prefs::SetInt("LevelCompleted", 100); }

  void AwaitButton(std::string_view button) {
    ASSERT_TRUE(game->RunUntil([&] { return Driver::FindButton(button).has_value(); }, 10)) << button << Situation();
  }

  static bool BackButtonInReach() {
    return std::ranges::any_of(ReachableControls(), [](const auto& c) { return c.object->template TryGet<BackKey>(); });
  }

  /// From home or from the map, which reloads the menu: the home screen, with the header and its way into the shop
  /// and back.
  void ExpectHomeWithItsHeaderOnceTheMenuIsReloaded() {
    if (Scenes::Name() == "Main") Tap("ADVENTURE");
    AwaitMap();
    Tap("dock/home");
    AwaitScene("Main");
    game->Run(1.5F);
    ASSERT_TRUE(Driver::FindButton("/Header/coins")) << Situation();
    Tap("SHOP");
    game->Run(1);
    EXPECT_TRUE(Driver::FindButton("/Header/back")) << Situation();
    PressBack();
    game->Run(1);
    EXPECT_TRUE(Driver::FindButton("ADVENTURE")) << Situation();
    EXPECT_FALSE(Find("/quit")) << Situation();
  }
};

/// The wheel that the map opens has two back buttons, its own and the map's, which comes in front a few frames later.
TEST_F(HastyBack, TheMapsWheelLeadsBackToTheMapAndLeavesTheHeaderToTheMenu) {
  ReachMap();
  Tap("dock/wheel");
  AwaitButton("/luckyWheel/back");
  game->Key("back");
  game->Run(2);
  EXPECT_EQ(Scenes::Name(), "Map_level") << Situation();
  ExpectHomeWithItsHeaderOnceTheMenuIsReloaded();
}

/// The garage that the map opens leads back to the map, until a test flight from it ends at home.
TEST_F(HastyBack, AGarageOpenedFromHomeLeadsBackHomeAfterAFlightFromTheMapsGarage) {
  ReachMap();
  Tap("dock/garage");
  AwaitText("SHIELDS");
  Tap("stage/flight");
  AwaitScene("tryShip");
  game->Run(1);
  Tap("/hud/pause");
  Tap("/pausePanel/window/mainMenu");
  AwaitScene("Main");
  game->Run(1.5F);
  OpenGarage();
  LeaveGarage();
  EXPECT_EQ(Scenes::Name(), "Main") << Situation();
  EXPECT_TRUE(Driver::FindButton("ADVENTURE")) << Situation();
}

struct Opening {
  const char* name;
  bool onMap;
  const char* button;
  const char* screen;
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }

/// Popups that slide in, and the map's screens, which reload the menu and wait for its header.
const Opening kOpenings[] = {
    {"Options", false, "content/options", "/mainMenu/options"},
    {"Profile", false, "/Header/profile", "/profile"},
    {"MapsGarage", true, "dock/garage", "/garageShips"},
    {"MapsWheel", true, "dock/wheel", "/luckyWheel"},
};

class BackWhileOpening : public HastyBack, public testing::WithParamInterface<Opening> {};

TEST_P(BackWhileOpening, AsksToQuitOnlyAtHomeAndLeavesOneScreen) {
  const Opening& opening = GetParam();
  opening.onMap ? ReachMap() : ReachHome();
  Tap(opening.button);
  ASSERT_TRUE(game->RunUntil([&] { return Find(opening.screen) != nullptr; }, 10)) << Situation();
  for (int frame = 0; frame < 60 && Find(opening.screen) && !BackButtonInReach(); ++frame) {
    game->Key("back");
    ASSERT_FALSE(Find("/quit")) << "after " << frame << " frames in " << Situation();
  }
  game->Run(1.5F);
  if (Find(opening.screen)) PressBack();
  game->Run(1.5F);
  EXPECT_FALSE(Find(opening.screen)) << Situation();
  EXPECT_FALSE(Find("/quit")) << Situation();
  EXPECT_EQ(Scenes::Name(), opening.onMap ? "Map_level" : "Main") << Situation();
}

INSTANTIATE_TEST_SUITE_P(Screens, BackWhileOpening, testing::ValuesIn(kOpenings), testing::PrintToStringParamName());

}  // namespace
}  // namespace ember
