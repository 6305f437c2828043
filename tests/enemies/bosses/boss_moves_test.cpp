/*
 * Flies a bare boss through lists of moves and checks where it is and when. Enter builds a wave
 * whose first group is a fixed entry and whose other groups come from the test, and returns once
 * the entry is done. From there the tests let time run and watch the boss's position, its collider
 * and the number of its current group.
 */
#include "engine/physics/collider.h"
#include "support/wave_test.h"

namespace ember {
namespace {

class BossMovesTest : public WaveTest {
 protected:
  /// A boss without guns that has just come in at "centre".
  MoveEnemy& Enter(const std::string& moves, const std::string& order = "ListOrder") {
    Define("bosses/dummy", "{MoveEnemy: {bossPartsList: [hull]}, BoxCollider: {}, children: {hull: {layer: vfx}}}");
    wave = Make("{base: waves/parts/boss_wave, active: true, with: {boss: dummy, level: 0, order: " + order +
                ", moves: [{waypoints: [above, centre], moveSpeed: 50}, " + moves + "]}}");
    // Group 0 is the entry, so number 1 means that the first of the test's own moves is now
    // current.
    EXPECT_TRUE(Reaches([] { return !Enemies().empty() && Enemies().back()->waypointGroupNum == 1; }, 2));
    return *Enemies().back();
  }
  /// The named points that the boss comes to.
  std::string Visits(const MoveEnemy& boss, float seconds) {
    std::string names;
    // The boss stands at the centre after its entry, so that point is not counted as a visit at
    // the start. Later a point is named once on arrival and not again until another has been
    // reached.
    const Object* last = wave->FindChild("spawner/centre");
    for (const double end = Time::now + seconds; Time::now < end; Step()) {
      for (const Object* point : wave->FindChild("spawner")->Children()) {
        if (point == last || glm::distance(point->Position(), boss.Position()) > 1e-4F) continue;
        names += point->Name() + " ";
        last = point;
      }
    }
    return names;
  }

  Ref<Object> wave;
};

TEST_F(BossMovesTest, GroupsLoopTeleportAndStartOverAtAnEmptyOne) {
  const MoveEnemy& boss =
      Enter(R"({waypoints: [low_left, high], moveSpeed: 9, waypointStop: 0.1, loop: true, loopLimit: 1},
    {waypoints: [left, right], moveType: Teleport, teleportMove: {teleportStayTime: 0.3, teleportLimit: 1}},
    {waypoints: [low], moveType: Fast}, {}, {waypoints: [above]})");
  // A limit of 1 means one repeat, so the first two groups are each flown twice. After "low" the
  // empty group sends the boss back to the first move, and the group behind it, with "above", is
  // never reached.
  EXPECT_THAT(Visits(boss, 7),
              testing::StartsWith("low_left high low_left high left right left right low low_left high "));
}

TEST_F(BossMovesTest, ATeleportingBossIsNeitherSeenNorTouched) {
  const MoveEnemy& boss =
      Enter("{waypoints: [left], moveType: Teleport, facetype: Aim, teleportMove: {teleportStayTime: 1}}");
  ASSERT_TRUE(Reaches([&] { return !boss.Get<Collider>().IsEnabled(); }, 1.1F));
  EXPECT_FALSE(boss.object().Child(0).IsActive());
  // The collider went off within the first 1.1 seconds; 0.4 seconds later the boss must be back,
  // both seen and touchable.
  RunFor(0.4F);
  EXPECT_TRUE(boss.Get<Collider>().IsEnabled() && boss.object().Child(0).IsActive());
  EXPECT_NEAR(boss.object().Angle(), 11.3F, 0.1F);
}

TEST_F(BossMovesTest, TheLoopDelayFollowsTheLastPass) {
  const MoveEnemy& boss =
      Enter("{waypoints: [high], moveSpeed: 50, waypointStop: 0.5, loop: true, loopDelay: 1}, {waypoints: [left]}");
  // The stop of 0.5 and the delay of 1 make 1.5 seconds, which lies between the two checks at 1.4
  // and 1.7. Without the delay the boss would have left for the next point before the first check.
  RunFor(1.4F);
  EXPECT_EQ(boss.Position().x, 0);
  RunFor(0.3F);
  EXPECT_LT(boss.Position().x, 0);
}

TEST_F(BossMovesTest, AFakeAttackStopsShortReturnsAndIsSkippedWithoutAShip) {
  const MoveEnemy& boss = Enter(
      "{waypoints: [centre], moveType: FakeAttack, fakeAttackMove: {ramSpeed: 4, stayDelay: 0.5}}, {waypoints: "
      "[high]}");
  const Vec3 start = boss.Position();
  RunFor(2.3F);
  // At the turning point a sixth of the way to the ship is left, so the boss comes close but does
  // not ram it.
  EXPECT_NEAR(glm::distance(Vec2(boss.Position()), kShip), glm::distance(Vec2(start), kShip) / 6, 0.07F);
  RunFor(2.1F);
  EXPECT_EQ(boss.waypointGroupNum, 1);
  ASSERT_TRUE(Reaches([&] { return boss.waypointGroupNum == 2; }, 0.5F));
  EXPECT_LT(glm::distance(boss.Position(), start), 1e-4F);

  // With the ship gone the boss must pass over the attack within 1.1 seconds, where the full one
  // was still running after 4.4.
  Find("Player")->SetActive(false);
  ASSERT_TRUE(Reaches([&] { return boss.waypointGroupNum == 1; }, 1));
  EXPECT_TRUE(Reaches([&] { return boss.waypointGroupNum == 2; }, 1.1F));
}

TEST_F(BossMovesTest, ShufflingKeepsTheEntryAndEveryGroup) {
  std::string moves;
  // Doubled braces come out of the formatting as single ones. Each item ends in a comma, and the
  // empty group added below closes the list.
  for (const char name : std::string("abcdef")) moves += fmt::format("{{stateName: {}, waypoints: [left]}}, ", name);
  std::string order;
  const auto& groups = Enter(moves + "{}", "Random").bossExtension.moveList.BossData;
  for (const auto& group : groups) order += group.stateName;
  // The entry is known by its speed of 50 and has to stay in front, or the boss would not come in
  // first.
  EXPECT_EQ(groups.front().moveSpeed, 50);
  EXPECT_NE(order, "abcdef");
  // Sorting takes the shuffled order out again, so the last check finds a group that was lost or
  // doubled. The entry and the empty group have no name and add nothing to the text.
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, "abcdef");
}

}  // namespace
}  // namespace ember
