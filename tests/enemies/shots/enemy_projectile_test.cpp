/*
 * Fires enemy shots at fixed points or at the ship and follows them through flight, freezing,
 * reflection, impact and return to the pool. Fire sets up a straight shot between two points,
 * while SpawnAboveShip places any kind close enough to hit the ship soon. Several tests depend on
 * pooling, where a finished shot's object is handed out again.
 */
#include "enemies/shots/enemy_projectile.h"

#include "arsenal/shots/bullet_behavior.h"
#include "support/ship_test.h"

namespace ember {
namespace {

class EnemyShotTest : public ShipTest {
 protected:
  static BulletEnemy& Fire(Vec2 from, Vec2 to, float speed = 5, const char* kind = "enemy_shots/orb") {
    return BulletEnemy::Fire(Template(kind), WithZ(from), WithZ(to), speed);
  }
  static Object& SpawnAboveShip(const char* kind) {
    Object& shot = Spawn(Template(kind), Ship().object().Position() + Vec3{0.5F, 1, 0});
    // Spawn gives a shot no course, so it is set here according to the component found. A kind
    // with neither component flies as its template left it.
    if (auto* homing = shot.TryGet<BulletDuoiPlayer>()) homing->Initialize(3, 90, 5);
    if (auto* straight = shot.TryGet<BulletEnemy>()) {
      straight->startPosition = shot.Position();
      straight->targetPosition = Ship().object().Position();
    }
    return shot;
  }
};

TEST_F(EnemyShotTest, AStraightShotLosesNoWayToAFreezeAndIsReusedAfresh) {
  Launch();
  BulletEnemy& shot = Fire({2, 4}, {2, -6});
  game->Run(1);
  const float height = shot.object().Position().y;
  // The line is 10 long and takes 2 s at speed 5, so after 1 s the shot is at 4 - 5 = -1.
  EXPECT_NEAR(height, -1, 0.1F);
  shot.Freeze();
  game->Run(1);
  shot.Unfreeze();
  game->Step();
  // The tolerance of 0.1 leaves room for the one frame flown since thawing, 5 / 60 = 0.083.
  EXPECT_NEAR(shot.object().Position().y, height, 0.1F);
  // The remaining 5 units take 1 s. Had the frozen second counted, the shot would have been gone
  // already.
  game->Run(1.05F);
  EXPECT_FALSE(shot.IsLive());

  EXPECT_EQ(&Fire({2, 2}, {2, 2}), &shot);
  game->Step(2);
  EXPECT_FALSE(shot.IsLive()) << "a line of length 0 has arrived";
}

TEST_F(EnemyShotTest, AReflectedShotFliesBackForThePlayerAndLeavesThePool) {
  Launch();
  // Holds the object, not the BulletEnemy, because the test goes on to a different component of
  // the same object.
  const Ref<Object> shot = Fire({2, 4}, {2, -6}).object();
  game->Run(0.5F);
  const Vec3 turn = shot->Position();
  shot->Get<BulletEnemy>().Reflect(7, {0, 1, 0}, Template("pickups/coin").Layer(), 2);
  const auto& reflected = shot->Get<BulletBehavior>();
  EXPECT_EQ(reflected.targetPosition, turn + Vec3(0, 10.5F, 0));
  // The shot's own speed of 5 times the last argument, 2.
  EXPECT_EQ(reflected.speed, 10);
  game->Run(0.2F);
  EXPECT_GT(shot->Position().y, turn.y + 1);
  Recycle(shot);
  game->Step();
  // Were the reflected object pooled, this new shot could be the old one with BulletBehavior still
  // on it.
  EXPECT_FALSE(Fire({2, 4}, {2, -6}).TryGet<BulletBehavior>());
}

TEST_F(EnemyShotTest, EveryKindTakesTheExtraLifeFirstAndThenTheBattle) {
  for (const char* kind : {"enemy_shots/orb", "enemy_shots/missile", "enemy_shots/chaser"}) {
    SCOPED_TRACE(kind);
    // Starts afresh for each kind, since the round before ended in a lost battle.
    Reopen();
    Launch(GameState::EndlessScene);
    Ship().saveZone = true;
    const Object& shot = SpawnAboveShip(kind);
    game->Run(1);
    EXPECT_FALSE(shot.IsActive());
    EXPECT_FALSE(Ship().saveZone);
    EXPECT_TRUE(Driver::ShipPosition());
    game->Run(3);
    SpawnAboveShip(kind);
    game->Run(1);
    EXPECT_TRUE(Manager().gameOver);
  }
}

TEST_F(EnemyShotTest, AShieldStopsAllButTheChaser) {
  Launch();
  Ship().ActivateLifeProtection();
  const Object& straight = SpawnAboveShip("enemy_shots/orb");
  const Object& homing = SpawnAboveShip("enemy_shots/missile");
  const Object& chaser = SpawnAboveShip("enemy_shots/chaser");
  game->Run(0.6F);
  EXPECT_FALSE(straight.IsActive() || homing.IsActive());
  EXPECT_TRUE(chaser.IsActive());
}

TEST_F(EnemyShotTest, ABombGoesOffNearTheShipAndItsBlastHurts) {
  Launch();
  // The full 9 units would take 4.5 s at speed 2, so a blast within 2 s comes from nearness to the
  // ship and not from arrival.
  Fire({0, -1}, {0, -10}, 2, "enemy_shots/bomb");
  ASSERT_TRUE(game->RunUntil([] { return Find("blast"); }, 2));
  game->Run(0.1F);
  EXPECT_FALSE(Manager().gameOver);
  Find("blast")->SetPosition(Ship().object().Position());
  game->Step(2);
  EXPECT_TRUE(Manager().gameOver);
}

}  // namespace
}  // namespace ember
