#include "battle/game_manager_behavior.h"
#include "battle/player/player.h"
#include "menu/setup.h"
#include "platform/device.h"
#include "support/garage.h"

namespace ember {
namespace {

/// A player who leaves a test flight and at once sets off on another, or who flies as soon as the garage opens.
class HastyTestFlight : public GarageRoad {
 protected:
  HastyTestFlight() { Prefs::SetInt("LevelCompleted", 100); }

  /// From the map's garage button, which opens the garage of the menu, whose screens are still settling. In the
  /// second ship, which the garage selects once it has opened.
  void FlyAsSoonAsTheGarageOpens() {
    ReachHome();
    OpenGarage();
    BrowseTo(1);
    LeaveGarage();
    ReachMap();
    Tap("dock/garage");
    TapAtFirstChance("stage/flight");
    AwaitScene("tryShip");
  }

  void TapAtFirstChance(std::string_view button) {
    if (!game->RunUntil([&] { return Driver::FindButton(button).has_value(); }, 10)) {
      throw std::runtime_error(fmt::format("No button \"{}\" in {}", button, Situation()));
    }
    game->Tap(Driver::FindButton(button)->position);
  }

  void ExpectOnlyTheFlightsOwnControls(float seconds) {
    for (float flown = 0; flown < seconds; flown += 0.25F) {
      game->Run(0.25F);
      ASSERT_FALSE(Driver::FindButton("/Header/")) << "after " << flown << " s in " << Situation();
      ASSERT_TRUE(Driver::FindButton("/hud/pause")) << "after " << flown << " s in " << Situation();
    }
  }

  void ExpectTheGarage() {
    AwaitScene("Main");
    AwaitText("SHIELDS");
    game->Run(1);
    EXPECT_FALSE(Driver::Shows("LOADING")) << Situation();
    EXPECT_TRUE(Driver::FindButton("stage/flight")) << Situation();
  }
};

struct Flight {
  const char* name;
  const char* tab;
  const char* scene;
};

void PrintTo(const Flight& flight, std::ostream* out) { *out << flight.name; }

class HastyReturn : public HastyTestFlight, public testing::WithParamInterface<Flight> {};

TEST_P(HastyReturn, FliesAgainWithNoMenuHeaderOverTheFlight) {
  ReachHome();
  OpenGarage();
  if (Driver::FindButton(GetParam().tab)) Tap(GetParam().tab);
  BrowseTo(1);
  Tap("stage/flight");
  AwaitScene(GetParam().scene);
  game->Run(1);
  Tap("/hud/pause");
  Tap("/pausePanel/window/home");
  TapAtFirstChance("stage/flight");
  AwaitScene(GetParam().scene);
  ExpectOnlyTheFlightsOwnControls(3);
  Tap("/hud/pause");
  Tap("/pausePanel/window/home");
  ExpectTheGarage();
}

INSTANTIATE_TEST_SUITE_P(Equipment, HastyReturn,
                         testing::Values(Flight{"Drone", "tabs/Drones", "tryDrone"},
                                         Flight{"Shield", "tabs/Shields", "tryShield"},
                                         Flight{"Ship", "tabs/Ships", "tryShip"}),
                         testing::PrintToStringParamName());

TEST_F(HastyTestFlight, FromTheMapsGarageHasNoMenuHeaderOverTheFlight) {
  FlyAsSoonAsTheGarageOpens();
  ExpectOnlyTheFlightsOwnControls(3);
}

class FlightsEnd : public HastyTestFlight, public testing::WithParamInterface<bool> {};

/// A flight may end under whatever the player opened over it: here the header's shop, which is opened whenever it is
/// offered over the flight, as a player who found it there would.
TEST_P(FlightsEnd, InTheGarageWhateverWasOpenedOverTheFlight) {
  const bool won = GetParam();
  FlyAsSoonAsTheGarageOpens();
  if (game->RunUntil([] { return Driver::FindButton("/Header/diamonds").has_value(); }, 3)) {
    Tap("/Header/diamonds");
    game->Run(1);
  }
  if (won) {
    GameManagerBehavior::Instance->Victory();
  } else {
    game->RunUntil([] { return Player::instance->TakeHit() == ShipHit::Result::Defeated; }, 10);
  }
  // The shop is closed and the result panel's way on taken, if the flight is still there to show them.
  game->Run(4);
  if (Scenes::Name() == "tryShip" && Driver::FindButton("/Header/back")) Tap("/Header/back");
  if (Scenes::Name() == "tryShip" && Driver::FindButton("NEXT")) Tap("NEXT");
  ExpectTheGarage();
}

INSTANTIATE_TEST_SUITE_P(WonOrLost, FlightsEnd, testing::Bool());

/// A new day comes while the player is in the one-to-one lobby, whose back button lies over the loading screen.
class NewDayInTheLobby : public HastyTestFlight {
 protected:
  /// Enters the lobby `beforeDuel` seconds after the arenas open, and lets the next day come `inLobby` seconds later.
  void ANewDayComes(float beforeDuel, float inLobby) {
    ReachHome();
    Tap("right/versus");
    game->Run(beforeDuel);
    Tap("arenas/duel");
    game->Run(inLobby);
    game->SetFocus(false);
    Device::Current().AdvanceClock(TimeSpan::FromHours(25));
    game->SetFocus(true);
    ASSERT_TRUE(game->RunUntil([] { return *setup::newDay; }, 3)) << Situation();
  }
};

TEST_F(NewDayInTheLobby, TheBackKeyDoesNothingWhileTheMenuIsReloaded) {
  ANewDayComes(0, 0.5F);
  game->Key("back");
  EXPECT_EQ(TrackingSceneController::State(), GameState::PvP) << Situation();
  EXPECT_TRUE(Driver::Shows("SEARCHING")) << Situation();
  AwaitScene("Main");
  AwaitText("CLAIM");
}

/// The menu's controller removes itself a frame before the menu that it reloads wakes, while the lobby's draw of an
/// opponent goes on: it shows a card every sixth frame, and one of these waits puts a card in that frame.
class NewDayInTheDraw : public NewDayInTheLobby, public testing::WithParamInterface<int> {};

TEST_P(NewDayInTheDraw, GoesOnWithoutFaultUntilTheMenuIsReloaded) {
  ANewDayComes(static_cast<float>(GetParam()) / 60, 3.5F);
  AwaitText("CLAIM");
}

INSTANTIATE_TEST_SUITE_P(FramesLater, NewDayInTheDraw, testing::Range(0, 6));

}  // namespace
}  // namespace ember
