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

}  // namespace
}  // namespace ember
