/*
 * Checks how a smoothed path is sampled and how enemies fly, dive and come home. Passes and
 * Reaches step the game while they wait, so consecutive checks form a timeline and their order is
 * part of each test. A check that a point is not passed uses up its time as well. Enemies come
 * from a wave description or from Arrive, and most tests then follow one of them through its
 * moves.
 */
#include "enemies/movement/catmull_rom.h"
#include "engine/render/sprite.h"
#include "support/wave_test.h"

namespace ember {
namespace {

using EnemyMovementTest = WaveTest;
using testing::ElementsAre;

TEST(CatmullRomTest, RunsFromTheFirstPointExactlyToTheLast) {
  const std::vector<Vec3> corner{{0, 0, 0}, {2, 0, 0}, {2, 2, 5}};
  // Two segments of 2 samples give 4 points, and the last one is the end point itself, not the
  // middle of its segment. Half-way along the first segment the tangents are (1, 0) and (1, 1), so
  // y is (0 - 1) / 8 = -0.125. The depth of 5 is dropped.
  EXPECT_THAT(CatmullRom(corner, 2, false).GetPoints(),
              ElementsAre(Vec2(0, 0), Vec2(1, -0.125F), Vec2(2, 0), Vec2(2, 2)));

  const std::vector<Vec3> square{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  const std::vector<Vec2> closed = CatmullRom(square, 4, true).GetPoints();
  ASSERT_EQ(closed.size(), 16U);
  // Closing the curve makes the last point a neighbour of the first, which tilts the starting
  // tangent to (1, -1), so y is (-1 - 1) / 8 = -0.25.
  EXPECT_EQ(closed[2], Vec2(1, -0.25F));
  EXPECT_EQ(closed.back(), Vec2(0, 0));

  // One sample a segment is refused, and so is a curve of two points.
  EXPECT_THROW(CatmullRom(corner, 1, false), std::invalid_argument);
  EXPECT_THROW(CatmullRom(std::vector<Vec3>(2), 4, false), std::invalid_argument);
}

TEST_F(EnemyMovementTest, ALoopStartsOverAtItsSecondPointAndTeleportsAreFast) {
  Make(WaveYaml(R"(loop: true, speedChicken: 1, teleportChicken: 60, squad: {enemies: enemies/gnat, count: 1,
                   path: {points: [[0, 8], [0, 2], [1, 2], [1, 1]], teleports: [0, 1]}})"));
  RunFor(0.6F);
  const MoveEnemy& enemy = *Enemies().at(0);
  // At speed 1 the first 6 units would take 6 s; the teleport covers them at 60. From there to [1,
  // 1] is 2 units, so 1.5 s are too short and 1 s more is enough. Going straight back to [0, 2]
  // takes about 1.4 s, while a way through [0, 8] would take 7 s for its first leg alone.
  EXPECT_TRUE(Passes(enemy, {0, 2}, 0.2F));
  EXPECT_FALSE(Passes(enemy, {1, 1}, 1.5F));
  EXPECT_TRUE(Passes(enemy, {1, 1}, 1));
  EXPECT_TRUE(Passes(enemy, {0, 2}, 2));
}

TEST_F(EnemyMovementTest, AGroupDiverHopsUpFallsToTheShipAndReturnsOnceTheHouseIsCentred) {
  Object& divers = Object::Create("divers");
  MoveEnemy& enemy = Arrive("enemies/swift", "drop");
  enemy.ChickenHouse = house;
  enemy.ChickenStartHunt = divers;
  enemy.HeSovy = enemy.HeSoelapse_time = 1;
  enemy.checkInHunt = true;
  enemy.moveparabol({0, 4, 0}, {1, -3, 0}, 1);
  EXPECT_NEAR(enemy.vy, 2.9, 1e-4);

  // With the house 0.2 off the centre the hunt must not begin; at 0.1 it does.
  house.SetPosition(Vec2{0.2F, 0});
  RunFor(0.5F);
  EXPECT_FALSE(enemy.beginHunt);
  house.SetPosition(Vec2{0.1F, 0});
  RunFor(0.15F);
  EXPECT_GT(enemy.Position().y, kPlace.y + 0.1F);
  EXPECT_TRUE(Passes(enemy, kShip, 1));
  RunFor(3);
  EXPECT_EQ(enemy.Position(), WithZ(kPlace, 1));
  // The enemy is back in its place but still belongs to the divers, because the house is at 0.1.
  // That was near enough to start the hunt, but not to rejoin.
  EXPECT_EQ(enemy.object().Parent(), &divers);
  house.SetPosition(Vec2{0, 0});
  Step();
  EXPECT_EQ(enemy.object().Parent(), &house);
}

TEST_F(EnemyMovementTest, LoneHuntersDiveAgainAndAgainAndLeaveTheSharedPathAlone) {
  Make(WaveYaml("timeSpawn: 5, squad: {enemies: enemies/stalker, count: 1, path: {points: [[0, 8], [0, 3]]}}"));
  RunFor(0.6F);
  MoveEnemy& hunter = *Enemies().at(0);
  EXPECT_TRUE(Passes(hunter, kShip, 5));
  // The ship moves between two dives, so the next one has to aim at the new place and not at the
  // old one.
  Find("Player")->SetPosition(Vec2{-2, -3});
  EXPECT_FALSE(Passes(hunter, {-2, -3}, 2));
  EXPECT_NEAR(DeltaAngle(0, hunter.object().Angle()), -90, 2);
  EXPECT_TRUE(Passes(hunter, {-2, -3}, 1.5F));

  Recycle(hunter.object());
  EXPECT_EQ(Find("Dot-stalker"), nullptr);
  Object& spawner = *Find("squad");
  spawner.SetActive(false);
  spawner.SetActive(true);
  RunFor(0.6F);
  // A new enemy from the same spawner still reaches the path's end at [0, 3], which it would miss
  // if the earlier dives had altered the shared points.
  EXPECT_TRUE(Passes(*Enemies().at(0), {0, 3}, 2));
}

TEST_F(EnemyMovementTest, KamikazesBlinkDiveAndComeBackFromAbove) {
  const struct {
    const char* enemy;
    Vec2 through;
  } kCases[] = {{"enemies/torch", {0, -7}}, {"enemies/torch_timed", {0, -7}}, {"enemies/burr", kShip}};
  for (const auto& [name, through] : kCases) {
    SCOPED_TRACE(name);
    MoveEnemy& enemy = Arrive(name, "sway");
    // The second dive shows that the first one left the enemy able to blink, dive and return.
    for (int dive = 0; dive < 2; ++dive) {
      ASSERT_TRUE(Reaches([&] { return !enemy.mySprite->IsActiveSelf(); }, 9));
      // The blink is a warning: for 0.8 s after it the enemy has to stay at a height of 3 or more.
      EXPECT_FALSE(Reaches([&] { return enemy.Position().y < 3; }, 0.8F));
      EXPECT_TRUE(Passes(enemy, through, 3));
      EXPECT_TRUE(Passes(enemy, {0, 7}, 3));
      EXPECT_TRUE(Passes(enemy, kPlace, 1));
    }
    DestroyImmediate(enemy.object());
  }
}

TEST_F(EnemyMovementTest, ADiveThatNothingFollowsRemovesTheEnemy) {
  Make("base: enemies/torch").Get<MoveEnemy>().waypoints = {Object::Create("from"), Object::Create("to")};
  EXPECT_TRUE(Reaches([] { return Enemies().empty(); }, 5));
}

TEST_F(EnemyMovementTest, EachAttackMoveFlashesTakesItsWayAndEndsAtHome) {
  const struct {
    const char* control;
    std::vector<Vec2> way;
  } kCases[] = {
      {"useChaseSystem: true, chaseSystemController", {kShip}},
      {"useCircleSystem: true, circleSystemController", {{-2, 1.2F}, {0, -0.8F}, {2, 1.2F}}},
      {"useLaunchSystem: true, launchSystemController", {kShip, {1.32F, -5}, {0, 5.3F}}},
      {"useJumpSystem: true, jumpSystemController", {{0, -5}, {0, 5.3F}}},
  };
  for (const auto& [control, way] : kCases) {
    SCOPED_TRACE(control);
    const std::string settings = ": {startOnTime: false, startOnHit: true, initialDelay: 3, flashBeforeStart: true}";
    MoveEnemy& enemy = Arrive("enemies/hound", "drop", control + settings);
    const Vec3 home = enemy.Position();
    // This hit falls within initialDelay and must start nothing. The one 2 s later starts the
    // move, and the flash then holds the enemy at home for another 0.9 s.
    enemy.Damage(1, false);
    EXPECT_TRUE(enemy.IsFreeForMoveRoutine());
    RunFor(2);
    enemy.Damage(1, false);
    Step(2);
    EXPECT_FALSE(enemy.Get<Sprite>().IsEnabled());
    RunFor(0.9F);
    EXPECT_EQ(enemy.Position(), home);
    // The points must be met in the order listed, since each Passes call moves the game on. Those
    // of the circle lie 2 away from [0, 1.2].
    for (const Vec2 point : way) EXPECT_TRUE(Passes(enemy, point, 4)) << point.x << ", " << point.y;
    EXPECT_TRUE(Reaches([&] { return enemy.IsFreeForMoveRoutine(); }, 3));
    EXPECT_EQ(enemy.Position(), home);
    EXPECT_TRUE(enemy.Get<Sprite>().IsEnabled());
    DestroyImmediate(enemy.object());
  }
}

TEST_F(EnemyMovementTest, WithoutAShipNobodyChases) {
  MoveEnemy& enemy = Arrive("enemies/hound", "drop");
  DestroyImmediate(Player::instance->object());
  // Without a target both calls must give up and leave the enemy free for another move.
  enemy.TryStartChase(5, 2, 6, 10, 0.15F, true, false, 0, 0);
  enemy.TryStartLaunch(5, 0, 0, false, 0, 0);
  EXPECT_TRUE(enemy.IsFreeForMoveRoutine());
}

}  // namespace
}  // namespace ember
