/*
 * Brings in real boss waves, wounds the bosses by set amounts and checks how the bars on screen
 * answer. The bars are looked up afresh by their tag each time, so a test also notices when they
 * are gone.
 */
#include "emitter_test.h"
#include "enemies/move_enemy.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"

namespace ember {
namespace {

class HealthBarTest : public EmitterTest {
 protected:
  std::vector<Ref<Object>> Bring(const std::string& boss) {
    Make("{base: waves/bosses/" + boss + ", active: true, with: {strength: 100}}");
    game->Run(1);
    return FindAllWithTag("boss");
  }
  void LeaveShare(const Ref<Object>& boss, float share) {
    // Works out the damage that leaves the wanted share: with 200 of 200 health and a share of
    // 0.35 it deals 130 and leaves 70. The maximum is read from the first bar, so for the second
    // boss of a pair this is exact only at a share of 0.
    boss->Get<MoveEnemy>().Damage(boss->Get<MoveEnemy>().Heath - Bars().at(0)->maxValue * share, false);
    game->Step(3);
  }
  static std::vector<Ref<Slider>> Bars() { return FindWithTag("heathboss")->AllInChildren<Slider>(); }
};

TEST_F(HealthBarTest, ABarFollowsItsBossThroughOrangeAndRedAndGoesWithIt) {
  for (const char* name : {"gatekeeper", "hulk"}) {
    SCOPED_TRACE(name);
    const Ref<Object> boss = Bring(name).at(0);
    const Color healthy = Bars().at(0)->fill->color;
    // The shares pin down where the colour changes: between 0.35 and 0.33 to orange, and between
    // 0.33 and 0.19 to red.
    for (const auto& [share, color] :
         {std::pair{0.35F, healthy}, {0.33F, {1, 0.6894004F, 0, 1}}, {0.19F, {1, 0, 0, 1}}}) {
      LeaveShare(boss, share);
      EXPECT_NEAR(Bars().at(0)->Share(), share, 0.001F);
      EXPECT_EQ(Bars().at(0)->fill->color, color);
    }
    LeaveShare(boss, 0);
    EXPECT_FALSE(FindWithTag("heathboss"));
  }
}

TEST_F(HealthBarTest, APairKeepsItsBarsUntilBothAreDead) {
  const std::vector<Ref<Object>> pair = Bring("facet");
  LeaveShare(pair.at(0), 0);
  // The dead boss's bar stays at zero beside its partner's, which must not have moved.
  EXPECT_EQ(Bars().at(0)->Share(), 0);
  EXPECT_NEAR(Bars().at(1)->Share(), 1, 0.001F);
  LeaveShare(pair.at(1), 0);
  EXPECT_FALSE(FindWithTag("heathboss"));
}

TEST_F(HealthBarTest, ABarWithoutABossRemovesItself) {
  for (const char* bar : {"bosses/bars/single", "bosses/bars/watching"}) {
    const Ref<Object> shown = Instantiate(Template(bar));
    game->Step(3);
    // The reference turns false once the object it names has been destroyed.
    EXPECT_FALSE(shown) << bar;
  }
}

}  // namespace
}  // namespace ember
