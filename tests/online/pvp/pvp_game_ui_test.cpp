/*
 * Checks the on-screen display of a match in its real scene, which the fixture loads before each
 * test. The tests reach it through PvpGameUI::Instance and read the objects that it creates or
 * shows.
 */
#include "online/pvp/pvp_game_ui.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "online/pvp/pvp_user_widget.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class PvpGameUiTest : public EngineTest {
 protected:
  PvpGameUiTest() { LoadScene("base: scenes/battle/match_display"); }
};

TEST_F(PvpGameUiTest, WidgetsTakeTurnsAtTheSidesAndShowTwoDigits) {
  for (const char* side : {"left", "right", "left"}) {
    EXPECT_EQ(PvpGameUI::Instance->CreateUserWidget("Ada", 2, 0).object().Parent()->Name(), side);
  }
  EXPECT_TRUE(Find("lives/life2"));
  EXPECT_FALSE(Find("lives/life3"));

  // Fractions are cut off, not rounded, and the value is held between 0 and 99 to fit two digits.
  for (const auto& [seconds, text] : {std::pair(29.9F, "29"), {0.4F, "00"}, {-3.0F, "00"}, {150.0F, "99"}}) {
    FindOfType<PvpUserWidget>()->ShowTime(seconds);
    EXPECT_EQ(FindOn<Text>("widget/time")->text, text);
  }
}

TEST_F(PvpGameUiTest, TheCountdownFlashesInOnlyOnce) {
  EXPECT_FALSE(Find("countdown"));
  PvpGameUI::Instance->ShowTime(30);
  const CanvasGroup& group = *FindOn<CanvasGroup>("countdown");
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(group.object().LocalScale().x, 2);
  RunFor(0.3F);
  // A second call while the countdown is showing changes the number only. Starting the flash again
  // would put alpha back to 0 and the scale to 2.
  PvpGameUI::Instance->ShowTime(7.5F);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_EQ(group.object().LocalScale().x, 1);
  EXPECT_TRUE(FindOn<Text>("countdown/seconds")->text == "07");
}

}  // namespace
}  // namespace ember
