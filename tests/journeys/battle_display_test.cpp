#include <gmock/gmock.h>

#include <set>

#include "battle/pickups/move_item.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "support/drawn_widgets.h"
#include "support/match_journey.h"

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

/// The vertical extent of a pickup's pictures, were it at `at`.
std::pair<float, float> ExtentAt(const Object& pickup, Vec3 at) {
  float low = 1e9F;
  float high = -1e9F;
  pickup.ForEachInChildren<Sprite>([&](const Sprite& sprite) {
    const Box box = sprite.Bounds();
    low = std::min(low, box.min.y);
    high = std::max(high, box.max.y);
  });
  const float shift = at.y - pickup.Position().y;
  return {low + shift, high + shift};
}

// They fall from above the view to below it, where they rest for the rest of the battle.
TEST_P(BattleDisplay, TheBoughtBoostersNeitherAppearNorRestInTheView) {
  Prefs::SetInt("Booster_Power", 1);
  Prefs::SetInt("Booster_Bullet", 1);
  game->Start("Level1", GameState::AdventureScene);
  ASSERT_TRUE(game->RunUntil([] { return Find("super_power") && Find("fire_level"); }, 5)) << Situation();
  const float halfHeight = Camera::Main()->OrthographicSize();
  for (const auto& [name, x] : {std::pair{"super_power", 1.0F}, {"fire_level", -1.0F}}) {
    SCOPED_TRACE(name);
    const Object& pickup = *Find(name);
    const MoveItem& path = pickup.Get<MoveItem>();
    if (GetParam() == 960) {
      EXPECT_EQ(path.startPosition, Vec3(x, 6, 0));
      EXPECT_EQ(path.targetPosition, Vec3(x, -6, 0));
    }
    EXPECT_GT(ExtentAt(pickup, path.startPosition).first, halfHeight);
    EXPECT_LT(ExtentAt(pickup, path.targetPosition).second, -halfHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleDisplay, testing::Values(960, 1260));

constexpr float kLongestMatch = 240;

/// Matches at both shapes of screen, each with the waves that its seed draws.
class MatchDisplay : public MatchJourney, public testing::WithParamInterface<std::tuple<int, uint64_t>> {
 protected:
  void SetUp() override {
    options.height = std::get<0>(GetParam());
    options.seed = std::get<1>(GetParam());
    Reopen();
  }
};

/// The box round an enemy's hull on the canvas, without its glows and flames.
Box CanvasBounds(const MoveEnemy& enemy) {
  const Camera& camera = *Camera::Main();
  const Vec2 scale = CanvasSize() / camera.PixelSize();
  Box box{Vec2(1e9F), Vec2(-1e9F)};
  enemy.object().ForEachInChildren<Sprite>([&](const Sprite& sprite) {
    if (sprite.additive || !sprite.IsVisible()) return;
    for (const Box world = sprite.Bounds(); const Vec2 corner : {world.min, world.max}) {
      const Vec2 at = camera.WorldToScreen(corner) * scale;
      box = {glm::min(box.min, at), glm::max(box.max, at)};
    }
  });
  return box;
}

// A formation comes to rest high up on a tall screen, and right under the panels on a short one.
TEST_P(MatchDisplay, ThePanelsCoverNoEnemyAtRest) {
  EnterMatch();
  const std::vector<const Object*> panels{&Find("/matchDisplay/left")->Child(0),
                                          &Find("/matchDisplay/right")->Child(0)};
  std::set<std::string> covered;
  int resting = 0;
  game->SetPilot(true, true);
  game->RunUntil(
      [&] {
        const std::vector<PlacedWidget> widgets = PlaceWidgets();
        for (const Ref<MoveEnemy>& enemy : *MoveEnemy::AllEnemies) {
          if (!enemy->IsFreeForMoveRoutine()) continue;
          ++resting;
          const Box hull = CanvasBounds(*enemy);
          for (const PlacedWidget& placed : widgets) {
            const bool isPanel = std::ranges::find(panels, &placed.widget->object()) != panels.end();
            if (isPanel && HasArea(Intersection(hull, placed.state.frame.Bounds()))) {
              covered.insert(enemy->object().Name());
            }
          }
        }
        return GameManagerBehavior::IsGameOver();
      },
      kLongestMatch);
  EXPECT_GT(resting, 1000);
  EXPECT_THAT(covered, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ShapesAndSeeds, MatchDisplay,
                         testing::Combine(testing::Values(960, 1260), testing::Range<uint64_t>(1, 5)));

}  // namespace
}  // namespace ember
