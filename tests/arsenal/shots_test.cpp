/*
 * Fires single projectiles at enemies placed on their path and compares the health lost with the
 * damage they were given. The fixture's Fire spawns a shot from a template and aims it from the
 * origin, straight up unless told otherwise; the fan, the shuriken and the showcase guns are set
 * up by their own tests. Shots return to a pool when they end, so what a shot leaves behind
 * matters to the next one. Distances and times follow from a speed of 10 units a second and steps
 * of 1/60 s.
 */
#include "arsenal/shots/area_damage.h"
#include "arsenal/shots/boomerang.h"
#include "arsenal/shots/bullet_behavior.h"
#include "arsenal/shots/cluster_bomb.h"
#include "arsenal/shots/homing_bullet.h"
#include "arsenal_test.h"

namespace ember {
namespace {

class ShotTest : public ArsenalTest {
 protected:
  /// From the origin: 10 damage, 30 to a boss.
  static BulletBehavior& Fire(const char* shot, Vec3 target = {0, 12, 0}) {
    auto& bullet = Spawn(Template(shot)).Get<BulletBehavior>();
    bullet.Initialize({}, target, 10, 30, 10);
    return bullet;
  }
};

TEST_F(ShotTest, APiercingBulletPassesEnemiesAndStrangersButNotABoss) {
  // Ordered by height, so that a shot meets the stranger first and then the enemy, the boss and
  // the one behind.
  MoveEnemy &stranger = Enemy({0, 1}, "scenery"), &enemy = Enemy({0, 2}), &boss = Enemy({0, 4}, "boss");
  MoveEnemy& behind = Enemy({0, 6});
  Fire("shots/bolt");
  Fire("shots/wave");
  RunFor(1);
  EXPECT_EQ(Lost(stranger), 0);
  // The bolt and the wave take 10 each. The bolt ends here, as the boss loses 30 and not 60, and
  // the wave ends at the boss.
  EXPECT_EQ(Lost(enemy), 20);
  EXPECT_EQ(Lost(boss), 30);
  EXPECT_EQ(Lost(behind), 0);
}

TEST_F(ShotTest, AnEnemyShieldAndAFinishedBattleStopTheDamage) {
  MoveEnemy& enemy = Enemy({0, 3});
  // Lies between the origin and the enemy, so the wave meets it first.
  Object& shield = Make("{at: [0, 2], tag: enemyShield, layer: enemyShield, CircleCollider: {}}");
  Fire("shots/wave");
  RunFor(1);
  // With the shield out of the way, the finished battle is the one thing left to hold back the
  // bolt's damage.
  shield.SetActive(false);
  GameManagerBehavior::Instance->gameOver = true;
  Fire("shots/bolt");
  RunFor(1);
  EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(ShotTest, AReusedBulletKeepsNothingOfItsLastFlight) {
  BulletBehavior& first = Fire("shots/cannon_shell");
  // Far longer than the flight, so the shell is still frozen when it goes back to the pool.
  first.Freeze(100, Template("effects/freeze"));
  RunFor(1);
  ASSERT_FALSE(first.object().IsActive());
  BulletBehavior& second = Fire("shots/cannon_shell", {-12, 0, 0});
  // Without the same object coming back, the checks below would say nothing about reuse.
  ASSERT_EQ(&second, &first);
  Step(6);
  // Six steps at 10 units a second are 1 unit, now to the left; any drift in y would come from the
  // first flight.
  EXPECT_NEAR(second.object().Position().x, -1, 0.05);
  EXPECT_EQ(second.object().Position().y, 0);
  EXPECT_FALSE(second.IsFrozen);
  EXPECT_EQ(second.object().ChildCount(), 0);
}

TEST_F(ShotTest, AMissileHurtsTheLivingInItsBlast) {
  MoveEnemy &struck = Enemy({0, 3}), &beside = Enemy({0.8F, 3}), &dead = Enemy({-0.8F, 3}), &far = Enemy({2, 3});
  dead.Heath = 0;
  // A blast of 7 damage within a radius of 1: it reaches the neighbours at 0.8 but not the one at
  // 2. The struck enemy loses 7 as well, so the direct hit adds nothing.
  Fire("shots/missile").Get<AreaDamage>().Initialize(7, 1);
  RunFor(1);
  EXPECT_EQ(Lost(struck), 7);
  EXPECT_EQ(Lost(beside), 7);
  EXPECT_EQ(dead.Heath, 0);
  EXPECT_EQ(Lost(far), 0);
}

TEST_F(ShotTest, ABurstFansOutEvenly) {
  // Three bullets over 90 degrees lie 45 apart from -45, and the offset of 10 makes that -35, 10
  // and 55. A single bullet takes the first edge, and a count of 0 gives none.
  for (const std::vector<float>& expected : {std::vector<float>{-35, 10, 55}, {-35}, {}}) {
    auto& bomb = Spawn(Template("shots/cluster")).Get<ClusterBomb>();
    bomb.Initialize({0, 1}, {.bulletMaxDistance = 0,
                             .bulletCount = static_cast<int>(expected.size()),
                             .bulletAngularRange = 90,
                             .bulletAngleOffset = 10});
    bomb.Explode();
    std::vector<float> headings;
    for (const Ref<HomingBullet>& bullet : FindAllOfType<HomingBullet>()) headings.push_back(bullet->object().Angle());
    EXPECT_EQ(headings, expected);
    // With a maximum distance of 0 the bullets end at once, which clears the field before the next
    // burst is counted.
    Step(2);
  }
}

TEST_F(ShotTest, TheFirstOfTwoFreezesToEndFreesTheShot) {
  BulletBehavior& shot = Fire("shots/bolt");
  // Keeps the shot in place, so that it does not fly away during the second of waiting.
  shot.speed = 0;
  shot.Freeze(5, Template("effects/freeze"));
  shot.Freeze(1, Template("effects/freeze"));
  RunFor(0.9F);
  EXPECT_TRUE(shot.IsFrozen);
  // Two freezes share one effect object, and the shorter one removes it after 1 s although the
  // other had 5.
  EXPECT_EQ(shot.object().ChildCount(), 1);
  RunFor(0.2F);
  EXPECT_FALSE(shot.IsFrozen);
  EXPECT_EQ(shot.object().ChildCount(), 0);
}

TEST_F(ShotTest, AShurikenComesHomeHoweverFastItTurnsAndGoesWithItsOwner) {
  Object& owner = Make("at: [0, -3]");
  const auto launch = [&](float turnRate, float way) {
    Object& shuriken = Make("{at: [0, -3], Boomerang: {}}");
    shuriken.Get<Boomerang>().TravelCurve(owner, {0.3F, 2, 0}, 6, turnRate, way);
    return Ref(shuriken);
  };
  // One turns slowly, the other fast and the opposite way; both have to find their owner within 4
  // s.
  const Ref<Object> slow = launch(200, 1), fast = launch(1440, -1);
  RunFor(1);
  EXPECT_GT(slow->Position().y, 2);
  RunFor(3);
  EXPECT_FALSE(slow || fast);

  const Ref<Object> orphan = launch(200, 1);
  // Without its owner the shuriken has nowhere to return to, and it goes within two steps.
  DestroyImmediate(owner);
  Step(2);
  EXPECT_FALSE(orphan);
}

TEST_F(ShotTest, TheShowcaseFiresPairsThatFadeAway) {
  Object& guns = Instantiate(Template("ships/showcase_guns"));
  // Counted after the guns exist, so that later differences are shots alone.
  const int atRest = ObjectCount();
  RunFor(0.25F);
  EXPECT_EQ(ObjectCount(), atRest + 2);
  guns.SetActive(false);
  // Shots already fired must end by themselves while the guns are off.
  RunFor(1);
  EXPECT_EQ(ObjectCount(), atRest);
}

}  // namespace
}  // namespace ember
