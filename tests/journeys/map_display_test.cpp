#include <gmock/gmock.h>

#include <set>

#include "engine/core.h"
#include "support/drawn_widgets.h"
#include "support/road.h"

namespace ember {
namespace {

/// The map as it opens, at the widest and at the tallest shape of screen, for a player who has won so many levels.
class MapDisplay : public Road, public testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    options.height = std::get<0>(GetParam());
    Reopen();
    Prefs::SetInt("LevelCompleted", std::get<1>(GetParam()));
    ReachMap();
    game->Run(2);
  }
};

/// The face of a level's button, under its number.
bool IsLevelFace(const Object& object) {
  const Object* button = object.Parent();
  return object.Name() == "face" && button && button->Parent() && button->Parent()->Name() == "levels";
}

/// What may lie over a level: the frame at the top and the bottom, the ship that marks the next level, and the soft
/// edges of the way: trails that meet the level, the dusk between two sectors, the glow of a neighbour.
bool MayCoverALevel(const Object& object) {
  static const std::set<std::string, std::less<>> kAllowed{"headerUI", "dock", "marker", "trails", "seam", "halo"};
  for (const Object* at = &object; at; at = at->Parent()) {
    if (kAllowed.contains(at->Name())) return true;
  }
  return false;
}

TEST_P(MapDisplay, NothingButTheFrameAndTheWayLiesOverALevel) {
  const std::vector<PlacedWidget> widgets = PlaceWidgets();
  std::set<std::string> over;
  int levels = 0;
  for (auto face = widgets.begin(); face != widgets.end(); ++face) {
    if (!IsLevelFace(face->widget->object()) || !IsDrawn(*face)) continue;
    ++levels;
    const Object& level = *face->widget->object().Parent();
    for (auto above = std::next(face); above != widgets.end(); ++above) {
      const Object& other = above->widget->object();
      if (!other.IsWithin(level) && !MayCoverALevel(other) && IsDrawn(*above) && Overlap(*face, *above)) {
        over.insert(other.Path() + " on " + level.Path());
      }
    }
  }
  EXPECT_GT(levels, 3);
  EXPECT_THAT(over, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ShapesAndProgress, MapDisplay,
                         testing::Combine(testing::Values(960, 1260), testing::Values(0, 40, 103)));

}  // namespace
}  // namespace ember
