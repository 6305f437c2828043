/*
 * Plays short scenes built from YAML and reads positions, flags and live objects between stretches
 * of game time. Make or Arrive puts enemies in, RunFor moves the clock and Enemies() gives those
 * present, oldest first where the order matters.
 */
#include "enemies/gun_aim_script.h"
#include "enemies/shots/enemy_projectile.h"
#include "engine/animation/animator.h"
#include "platform/prefs.h"
#include "support/wave_test.h"

namespace ember {
namespace {

using MoveEnemyTest = WaveTest;

TEST_F(MoveEnemyTest, DiesBelowOneHealthAndTellsOfEveryDamage) {
  const Ref<MoveEnemy> enemy = Arrive("enemies/gnat", "drop");
  std::vector<bool> aliveWhenTold;
  // Records the enemy's state at the moment of the call, so the second entry shows that listeners
  // hear of the fatal hit after the enemy has ceased to be live.
  enemy->OnDamage.Subscribe(*enemy, [&](MoveEnemy& hit) { aliveWhenTold.push_back(hit.IsLive()); });
  enemy->Damage(4, true);
  enemy->Damage(0.1F, true);
  EXPECT_THAT(aliveWhenTold, testing::ElementsAre(true, false));
  // A dead enemy is no longer a target at once, although its object may last a little longer.
  EXPECT_EQ(MoveEnemy::GetClosestEnemy({}), nullptr);
  RunFor(0.2F);
  EXPECT_FALSE(enemy);
}

TEST_F(MoveEnemyTest, ABossIsUnlockedByItsDeath) {
  // The key ends in unLockID, so 7 gives UnlockBoss_7. No time is run: both effects must come
  // within Damage itself.
  Make("MoveEnemy: {realyBoss: true, unLockID: 7, Heath: 2}").Get<MoveEnemy>().Damage(2, false);
  EXPECT_EQ(Prefs::GetInt("UnlockBoss_7"), 1);
  EXPECT_TRUE(Enemies().empty());
}

TEST_F(MoveEnemyTest, TheClosestEnemyIsTheOlderOnATieAndOneWithoutAPathStaysPut) {
  Make("{at: [0, 3], MoveEnemy: {speed: 5}}");
  // Both this one and the next stand 1 from the origin, so age has to decide. The first stands at
  // 3 and shows that age alone does not win.
  Object& older = Make("{at: [-1, 0], MoveEnemy: {speed: 5}}");
  Make("{at: [1, 0], MoveEnemy: {speed: 5}}");
  RunFor(0.5F);
  EXPECT_EQ(&MoveEnemy::GetClosestEnemy({})->object(), &older);
  EXPECT_EQ(older.Position(), Vec3(-1, 0, 0));
}

TEST_F(MoveEnemyTest, AFreezeHoldsItInPlaceAndAReusedEnemyKeepsNothingOfIt) {
  Make(WaveYaml("timeSpawn: 3, squad: {enemies: enemies/gnat, path: fall, count: 2}"));
  RunFor(1);
  MoveEnemy& enemy = *Enemies().at(0);
  const Vec3 place = enemy.Position();
  enemy.Freeze(0.5F, Template("effects/freeze"));
  // A second freeze must not lengthen the first: the enemy falls again by 0.7 s, past the 0.5 s
  // but far short of 9.
  enemy.Freeze(9, Template("effects/freeze"));
  RunFor(0.4F);
  EXPECT_EQ(enemy.Position(), place);
  RunFor(0.3F);
  EXPECT_LT(enemy.Position().y, place.y);
  EXPECT_EQ(enemy.object().FindChild("FreezeEffect"), nullptr);

  // Recycled while 9 s of freeze remain, the object comes back as the squad's second entry. The
  // pointer check below proves it is the same one.
  enemy.Freeze(9, Template("effects/freeze"));
  Recycle(enemy.object());
  RunFor(2);
  ASSERT_EQ(Enemies().at(0), &enemy);
  EXPECT_FALSE(enemy.isFrozen);
  EXPECT_TRUE(enemy.Get<Animator>().IsEnabled());
  EXPECT_EQ(enemy.object().FindChild("FreezeEffect"), nullptr);
}

TEST_F(MoveEnemyTest, InactiveEnemiesStandStillAndMoveOnWithoutTheirAnimations) {
  Make(WaveYaml("squad: {enemies: enemies/gnat, path: fall, count: 1}"));
  RunFor(1);
  const MoveEnemy& enemy = *Enemies().at(0);
  const float y = enemy.Position().y;
  MoveEnemy::isEnemyActive = false;
  RunFor(0.5F);
  EXPECT_EQ(enemy.Position().y, y);
  MoveEnemy::isEnemyActive = true;
  RunFor(0.5F);
  // Two units in half a second is a speed of 4, with no jump to make up for the halt.
  EXPECT_NEAR(enemy.Position().y, y - 2, 0.01);
  EXPECT_FALSE(enemy.Get<Animator>().IsEnabled());
}

TEST_F(MoveEnemyTest, AStoneBurstsWhenShotButNotWhenItLeaves) {
  Make("{name: DestroyBox, layer: destroyBox, at: [0, -5], BoxCollider: {}}");
  Make(WaveYaml("timeSpawn: 2, squad: {enemies: enemies/stone_explosive, path: fall, count: 2}"));
  RunFor(4);
  Enemies().at(0)->Damage(99, false);
  RunFor(0.2F);
  EXPECT_THAT(FindAllOfType<BulletEnemy>(), testing::IsEmpty());

  // Read before the blow, since a dead enemy drops out of Enemies() and index 0 would mean another
  // one.
  const int fragments = Enemies().at(0)->meteorCount;
  Enemies().at(0)->Damage(99, false);
  RunFor(0.2F);
  EXPECT_THAT(FindAllOfType<BulletEnemy>(), testing::SizeIs(fragments));
  for (const Ref<BulletEnemy>& shot : FindAllOfType<BulletEnemy>()) EXPECT_LE(shot->targetPosition.y, 0);
}

TEST_F(MoveEnemyTest, AGunTurnsToTheShipAfterItsStartTime) {
  const Object& gun = Make("{at: [4, -3], GunAimScript: {followSpeed: 0.5, startTime: 1}}");
  RunFor(0.9F);
  EXPECT_EQ(gun.Angle(), 0);
  ASSERT_TRUE(Reaches([&] { return gun.Angle() != 0; }, 0.3F));
  // The first turn covers followSpeed, 0.5, of the 90 degrees. Halving the rest each time needs 13
  // more turns to come within 0.01.
  EXPECT_NEAR(gun.Angle(), 45, 0.01);
  RunFor(1);
  EXPECT_NEAR(gun.Angle(), 90, 0.01);
}

}  // namespace
}  // namespace ember
