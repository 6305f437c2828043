#include <gmock/gmock.h>

#include <set>

#include "engine/core.h"
#include "support/drawn_widgets.h"
#include "support/journey.h"

namespace ember {
namespace {

/// A battle's display at the widest and at the tallest shape of screen, in screen pixels.
class BattleDisplay : public Journey, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    options.height = GetParam();
    Reopen();
  }
};

/// The paths of the pictures and texts that are drawn over `area` and are not part of `own`.
std::set<std::string> DrawnOver(const Object& area, const Object& own) {
  const std::vector<PlacedWidget> widgets = PlaceWidgets();
  const auto placed =
      std::ranges::find(widgets, &area, [](const PlacedWidget& each) { return &each.widget->object(); });
  if (placed == widgets.end()) return {"no picture at " + area.Path()};
  std::set<std::string> found;
  for (const PlacedWidget& other : widgets) {
    if (!other.widget->object().IsWithin(own) && IsDrawn(other) && Overlap(*placed, other)) {
      found.insert(other.widget->object().Path());
    }
  }
  return found;
}

// Survival has the most on its display: the clock above the plate and the booster timers beside it.
TEST_P(BattleDisplay, NothingElseOfTheDisplayLiesOnTheBossPlate) {
  Prefs::SetInt("LevelCompleted", 8);  // So that the first boss is the only one that survival can draw.
  game->Start("survivalBattle", GameState::EndlessScene);
  game->SetPilot(true, true);
  ASSERT_TRUE(game->RunUntil([] { return FindWithTag("heathboss") != nullptr; }, 400)) << Situation();

  std::set<std::string> over;
  int frames = 0;
  game->RunUntil(
      [&] {
        const Object* bar = FindWithTag("heathboss");
        if (!bar) return true;
        over.merge(DrawnOver(*bar->FindChild("plate"), *bar));
        ++frames;
        return false;
      },
      40);
  EXPECT_GT(frames, 60);
  EXPECT_THAT(over, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleDisplay, testing::Values(960, 1260));

}  // namespace
}  // namespace ember
