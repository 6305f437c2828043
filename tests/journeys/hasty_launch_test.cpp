/*
 * Leaves a survival battle through its pause panel and, as soon as a mode's card can be found,
 * taps it to set off for another battle. The table gives each run its card, its further taps and
 * the scene to wait for. A run passes if that scene comes up and, three seconds later, has its
 * pause button and no coins header.
 */
#include "support/modes_journey.h"

namespace ember {
namespace {

struct HastyLaunch {
  const char* name;
  const char* card;
  /// Then each of these, as soon as it is at rest.
  std::vector<const char*> taps;
  const char* battle;
};

// The suite names its tests from this output, so each name must be unique and made of letters,
// digits or underscores.
void PrintTo(const HastyLaunch& launch, std::ostream* out) { *out << launch.name; }

const HastyLaunch kLaunches[] = {
    {"Endless", "cards/endless", {}, "Endless"},
    {"HazardZone", "cards/hazardZone", {}, "ExtraNehezites"},
    {"Survival", "cards/survival", {"TryStartGameForFree"}, "survivalBattle"},
    {"Boss", "cards/boss", {"normal/start"}, "bossMode"},
    {"QuickBattle", "cards/quickBattle", {"/start"}, "quickBattle"},
    {"Adventure", "cards/adventure", {"sector3/way/levels/level1", "OnClick_StartBeforePlay"}, "Level17"},
};

/// A player who leaves a battle for the game menu and at once sets off for another battle.
class HastyLaunchJourney : public ModesJourney, public testing::WithParamInterface<HastyLaunch> {
 protected:
  void TapAtFirstChance(std::string_view button) {
    // No frame runs between this wait and the second lookup, so the button is still there to give
    // its position.
    ASSERT_TRUE(game->RunUntil([&] { return Driver::FindButton(button).has_value(); }, 10)) << button << Situation();
    game->Tap(Driver::FindButton(button)->position);
  }
};

TEST_P(HastyLaunchJourney, LeadsToABattleWhosePauseButtonCanBeReached) {
  OpenMode("survival");
  Tap("TryStartGameForFree");
  AwaitScene("survivalBattle");
  game->Run(2);
  Tap("/hud/pause");
  Tap("/pausePanel/window/home");
  TapAtFirstChance(GetParam().card);
  for (const char* button : GetParam().taps) Tap(button);
  AwaitScene(GetParam().battle);
  game->Run(3);
  EXPECT_TRUE(Driver::FindButton("/hud/pause")) << Situation();
  EXPECT_FALSE(Driver::FindButton("/Header/coins")) << Situation();
}

INSTANTIATE_TEST_SUITE_P(Cards, HastyLaunchJourney, testing::ValuesIn(kLaunches), testing::PrintToStringParamName());

}  // namespace
}  // namespace ember
