/*
 * Releases single hazards from YAML into a running battle and checks when they appear, move and
 * leave. Release launches the game, hides the ship and waits 1.5 s, then registers the text as a
 * template and instantiates it as "released", the name that later lookups use. The tests count
 * their seconds from that moment.
 */
#include "enemies/move_enemy.h"
#include "engine/content/content.h"
#include "support/ship_test.h"

namespace ember {
namespace {

class HazardTest : public ShipTest {
 protected:
  void Release(const std::string& yaml) {
    Launch();
    game->SetPilot(false, true);
    Find("ship")->SetActive(false);
    game->Run(1.5F);
    Content::AddFile("templates/released", yaml);
    Instantiate(Template("released"));
  }
};

TEST_F(HazardTest, TheDirectorWarnsRunsOneAtATimeAndStopsAtItsMaximum) {
  Release(R"(ExtraNehezitesManager: {maxItem: 2, randomRate: 100, cooldownTime: 1, delay: 1, needWarningSign: true,
      forsignPrefab: hazards/warning_sign, dropItems: [{prefab: hazards/mine_layer, randomFixPos: true, lifeTime: 1.5}]})");
  game->Run(0.5F);
  const Vec3 announced = Find("warning_sign")->Position();
  EXPECT_FALSE(Find("mine_layer"));
  game->Run(1.8F);
  // At 2.3 s the layer stands where the sign stood, so one random place serves both. After a delay
  // of 1 s and a lifetime of 1.5 s it must be gone at 2.8 s.
  EXPECT_EQ(Find("mine_layer")->Position(), announced);
  EXPECT_EQ(Find("mine")->Position(), announced);
  game->Run(0.5F);
  EXPECT_FALSE(Find("mine_layer") || Find("warning_sign"));
  EXPECT_TRUE(game->RunUntil([] { return Find("mine_layer"); }, 3));
  // These 2 s outlast the second layer's lifetime of 1.5, so the search below could find nothing
  // but a third, which maxItem rules out.
  game->Run(2);
  EXPECT_FALSE(game->RunUntil([] { return Find("mine_layer"); }, 8));
}

TEST_F(HazardTest, ARowDivesWithoutItsFallen) {
  Release("{base: hazards/full_row, EH_FullRow_Attack: {StartLaunchTime: 1}}");
  game->Run(0.5F);
  EXPECT_EQ(CountWithTag("enemy"), 7);
  // Enemy2 falls at 0.5 s, before the launch at 1 s, so the row starts with a gap and the others
  // must still dive.
  Find("Enemy2")->Get<MoveEnemy>().Damage(100, false);
  game->Run(2.6F);
  EXPECT_NEAR(Find("Enemy6")->Position().x, 2.4F, 0.01F);
  EXPECT_NEAR(Find("Enemy6")->Position().y, 5.2F - 2 * 3, 0.15F);
  game->Run(3);
  EXPECT_EQ(CountWithTag("enemy"), 0);
}

TEST_F(HazardTest, MeteorsStandStillInAPauseAndGoWithTheirHole) {
  Release("base: hazards/black_hole");
  game->Run(2.8F);
  Time::scale = 0;
  // One step with the clock stopped comes before the reading, so both positions belong to the
  // pause and can be compared exactly.
  game->Step();
  const Vec3 meteor = Find("meteor1/rock")->Position();
  EXPECT_NEAR(glm::length(meteor), 0.008F * 120, 0.05F);
  game->Run(1);
  EXPECT_EQ(Find("meteor1/rock")->Position(), meteor);
  Time::scale = 1;
  game->Run(7);
  EXPECT_FALSE(Find("released"));
}

TEST_F(HazardTest, TowersBlinkAndBurnInTurnAndHideAfterTheLastSweep) {
  Release("base: hazards/laser_towers");
  std::vector<std::string> phases;
  for (int frame = 0; frame < 11 * Time::kFramesPerSecond; ++frame) {
    game->Step();
    for (const char* part : {"left/line", "left/beam", "right/line", "right/beam"}) {
      // A part is added when it differs from the last one, so a blinking line counts once. Two
      // parts showing together would alternate and spoil the expected four entries.
      if (Find(part) && (phases.empty() || phases.back() != part)) phases.emplace_back(part);
    }
  }
  EXPECT_THAT(phases, testing::ElementsAre("left/line", "left/beam", "right/line", "right/beam"));
  EXPECT_FALSE(Find("released/right"));
}

}  // namespace
}  // namespace ember
