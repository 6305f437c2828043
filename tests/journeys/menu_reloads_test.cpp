#include "support/menu_journey.h"

namespace ember {
namespace {

/// A developer who deletes the save and, a moment later, sets a player: each reloads the home screen, the second
/// `GetParam()` frames after the first, while the first's controller has hardly started.
class TwoQuickReloads : public MenuJourney, public testing::WithParamInterface<int> {
 protected:
  TwoQuickReloads() { UseSettings("cheats: true"); }

  void ReloadTwice() {
    // Half a second after its tap, and a tenth of a second after this one's; a tap takes a few frames of its own.
    constexpr int kFramesBetweenTaps = 20;
    Launch();
    Open("DEV");
    Tap("rows/user");
    game->Type("Ada");
    Tap("DELETE SAVE");
    game->Step(kFramesBetweenTaps + GetParam());
    TapAtOnce("SET PLAYER");
    AwaitText("CONFIRM");
    Open("CONFIRM");
  }

  void TapAtOnce(std::string_view button) {
    const std::optional<ReachableControl> control = Driver::FindButton(button);
    if (!control) throw std::runtime_error(fmt::format("No button \"{}\" in {}", button, Situation()));
    game->Tap(control->position);
  }
};

TEST_P(TwoQuickReloads, LeaveInChargeTheControllerThatLives) {
  ReloadTwice();
  const std::vector<Ref<setup>> controllers = FindAllOfType<setup>(true);
  ASSERT_EQ(controllers.size(), 1U);
  EXPECT_EQ(setup::instance, controllers.front().get()) << Situation();
  ExpectHome();
}

TEST_P(TwoQuickReloads, LeaveNoLoadingScreenOverTheNextBattle) {
  ReloadTwice();
  Open("DEV");
  Tap("SURVIVAL TEST");
  AwaitScene("survivalBattle");
  game->Run(2);
  EXPECT_FALSE(Driver::Shows("LOADING")) << Situation();
  EXPECT_TRUE(Driver::FindButton("/hud/pause")) << Situation();
}

INSTANTIATE_TEST_SUITE_P(FramesApart, TwoQuickReloads, testing::Range(-1, 2));

}  // namespace
}  // namespace ember
