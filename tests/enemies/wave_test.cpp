/*
 * Checks how spawners turn YAML into enemies: when each entry appears, which points it follows,
 * how a squad's places become routes and how its members are called to hunt. Scenes are built with
 * Make and sampled between calls to RunFor, while the last test expects Make itself to throw. The
 * figures in the YAML and the expected values belong together, so change them as a pair.
 */
#include "support/wave_test.h"

#include "enemies/waves/squad.h"

namespace ember {
namespace {

using testing::ElementsAre;

TEST_F(WaveTest, EntriesAppearInTurnOnTheirOwnSetWithTheWavesStrength) {
  // Each numberWave picks a set of points: 7 takes waypoints7 at x = 1, 1 takes waypoints at x =
  // -1, and 8 has no set here, which leaves that enemy without waypoints.
  Make(R"(
    base: waves/parts/wave
    with: {strength: 2.5}
    active: true
    children:
      left: {children: {a: {at: [-1, 8]}, b: {at: [-1, 2]}}}
      right: {children: {a: {at: [1, 8]}, b: {at: [1, 2]}}}
      spawner:
        SpawnChicken: {waves: {enemyPrefab: [enemies/gnat, enemies/moth, enemies/gnat], numberWave: [7, 1, 8]},
                       waypoints: ../left/*, waypoints7: ../right/*, timeSpawn: 1, HeathChicken: 4,
                       lastSpawnChicken: true})");
  // Shifts the samples to 0.4, 1.4 and 2.4 s, well away from the moments when entries appear.
  RunFor(0.4F);
  for (size_t count = 0; count < 3; ++count) {
    EXPECT_EQ(Enemies().size(), count);
    RunFor(1);
  }
  ASSERT_EQ(Enemies().size(), 3U);
  EXPECT_EQ(Enemies()[0]->Position().x, 1);
  EXPECT_EQ(Enemies()[1]->Position().x, -1);
  EXPECT_TRUE(Enemies()[2]->waypoints.empty());
  // HeathChicken 4 times the wave's strength 2.5.
  EXPECT_EQ(Enemies()[1]->Heath, 10);
  // The spawner's flag passes to its final entry alone, not to those before it.
  EXPECT_FALSE(Enemies()[1]->lastSpawnChicken);
  EXPECT_TRUE(Enemies()[2]->lastSpawnChicken);
}

TEST_F(WaveTest, ASquadMirrorsItsPathToTheSideOfEachPlace) {
  // Five columns at gap 1 about x = 0 give x from -2 to 2, and two rows about y = 2 give 2.5 and
  // 1.5. The place marked b gets no route.
  Content::AddFile("squad", R"({enemies: enemies/gnat, path: {points: [[4, 5]]},
                                formation: {rows: [a.a.b, ....a], gap: 1, centre: [0, 2]}})");
  std::vector<std::vector<Vec2>> routes;
  for (const Route& route : ReadData<Squad>("squad").Routes()) routes.push_back(route.points);
  // The centre place comes first and keeps the path as written, as does the one at x = 2. The
  // place at x = -2 gets the path's start turned from 4 to -4.
  EXPECT_THAT(routes, ElementsAre(ElementsAre(Vec2(4, 5), Vec2(0, 2.5F)), ElementsAre(Vec2(-4, 5), Vec2(-2, 2.5F)),
                                  ElementsAre(Vec2(4, 5), Vec2(2, 1.5F))));
}

TEST_F(WaveTest, TheGroupHuntSkipsTheDeadAndBeginsAgainAfterOneIdleTurn) {
  Make(WaveYaml("squad: {enemies: enemies/swift, path: drop, formation: top_three}",
                "checkHunt: true, timeBeginHunt: 1, delayDeltaTime: 5"));
  RunFor(3);
  const std::vector<Ref<MoveEnemy>> squad = Enemies();
  squad[1]->Damage(99, false);

  std::string turns;
  for (int turn = 0; turn < 5; ++turn) {
    RunFor(5);
    // Samples once per delayDeltaTime. Enemy 0 is asked first, so a 2 also shows that enemy 0 has
    // stopped hunting.
    turns += squad[0]->beginHunt ? '0' : squad[2]->beginHunt ? '2' : '-';
  }
  // Enemy 2 follows 0 directly, with no empty turn for the dead enemy 1.
  EXPECT_EQ(turns, "02--0");
}

TEST_F(WaveTest, AnEnemyCalledToTheHuntFinishesItsPathFirst) {
  Make(WaveYaml("curveResolution: 10, squad: {enemies: enemies/swift, path: knot, formation: hub}",
                "checkHunt: true, timeBeginHunt: 0, delayDeltaTime: 0.2"));
  RunFor(1);
  const MoveEnemy& enemy = *Enemies().at(0);
  // The call has come but the hunt has not begun: checkInHunt marks the first, beginHunt the
  // second.
  ASSERT_TRUE(enemy.checkInHunt);
  ASSERT_TRUE(Reaches([&] { return enemy.beginHunt; }, 8));
  // The hunt starts at the end of the path, within 0.2 of the enemy's place at (0, 2).
  EXPECT_LT(glm::distance(Vec2(enemy.Position()), Vec2(0, 2)), 0.2F);
}

TEST_F(WaveTest, RefusesWhatWouldHangOrCutShortAWave) {
  // Pairs a spawner's settings with a part of the message they must cause, so that a case cannot
  // pass by failing for some other reason.
  const std::pair<const char*, const char*> kCases[] = {
      {"timeSpawn: 1", "either waves or a squad"},
      {"waves: {enemyPrefab: [enemies/gnat, ~], numberWave: [0, 0]}", "without a template"},
      {"waves: {enemyPrefab: [enemies/gnat], numberWave: [2]}", "two points or more"},
      {"waves: {enemyPrefab: [enemies/gnat], numberWave: [1]}, isBoss: true", "a boss needs an entry"},
      {"squad: {enemies: enemies/gnat, path: fall, count: 35}", "exactly 35"},
      {"squad: {enemies: enemies/gnat, path: nowhere, count: 1}", "tables/paths"},
      {"squad: {enemies: enemies/gnat, path: drop, formation: vee, slot: z}", "no place marked"},
      {"squad: {enemies: effects/hit, path: fall, count: 1}", "with a MoveEnemy"},
      {"squad: {enemies: enemies/gnat, path: {points: [[0, 8], [4, 3]]}, count: 1}", "within the ship's reach"},
      {"squad: {enemies: enemies/gnat, path: {points: [[0, 4], [0, 3]]}, count: 1}", "out of sight"},
      {"squad: {enemies: enemies/gnat, path: orbit, count: 1}", "a lap needs loop"},
      {"squad: {enemies: enemies/stalker, path: sway, formation: hub}", "lone hunter"},
      {"squad: {enemies: enemies/torch, path: hook, formation: hub}", "even number"},
      {"squad: {enemies: enemies/torch, path: sway, formation: hub}, curveResolution: 8", "odd curveResolution"},
      {"squad: {enemies: enemies/gnat, path: fall, count: 1}, timeSpawn: 0", "expected"},
  };
  for (const auto& [spawner, problem] : kCases) {
    // Built outside the lambda, so the exception can come from Make alone.
    const std::string yaml = WaveYaml(spawner);
    EXPECT_THAT([&] { Make(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem))) << spawner;
  }
  const auto makeOverlapping = [this] {
    Make("{base: waves/moth_lines, children: {moths: {SpawnChicken: {timeBeginWaves: 30}}}}");
  };
  EXPECT_THAT(makeOverlapping, testing::ThrowsMessage<ContentError>(testing::HasSubstr("still spawning")));
}

}  // namespace
}  // namespace ember
