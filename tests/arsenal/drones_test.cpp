/*
 * Tests drones in a launched escort battle, from their places beside the ship to their shots,
 * beams and bombs. Some tests take the drones of MakeDrone, others build a bare one with Plain,
 * whose settings and level they choose. They then run the game for a set time and compare damage,
 * headings or an enemy's state with what those settings should give.
 */
#include "arsenal/drones/burner_drone.h"
#include "arsenal/drones/freeze_drone.h"
#include "arsenal/shots/bullet_behavior.h"
#include "arsenal/shots/cluster_bomb.h"
#include "battle/game_skills.h"
#include "support/escort_test.h"

namespace ember {
namespace {

class DronesTest : public EscortTest {
 protected:
  DronesTest() { Launch(); }

  /// A kind with its default settings but for those given, a damage of 10, and a shot every second.
  Drone& Plain(std::string_view kind, int level) {
    // The key is the shipName below with droneLevel after it, and the level is stored before the
    // drone is made.
    Prefs::SetInt("Plain droneLevel", level);
    return Make(fmt::format(R"(
base: drones/parts/record
with: {{id: 0}}
shipData: {{shipName: Plain, bulletDamage: 10, bullet_Fire_Rate: 1}}
{}
children: {{a: {{}}, b: {{}}, many: {{children: {{"m<index>": {{repeat: 14}}}}}}}}
)",
                            kind))
        .Get<Drone>();
  }
};

TEST_F(DronesTest, AThirdDroneTakesTheSlotOfTheOldestAndAFreedSlotIsUsedAgain) {
  const Ref<Drone> first = MakeDrone(0);
  const Ref<Drone> second = MakeDrone(1);
  const Ref<Drone> third = MakeDrone(2);
  game->Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(third->Offset, Vec3(-1, -0.25F, 0));
  EXPECT_EQ(second->Offset, Vec3(1, -0.25F, 0));

  // This frees the place at x = 1, so the fourth drone goes there and the third, now the oldest,
  // stays.
  DestroyImmediate(Ref(second->object()));
  EXPECT_EQ(MakeDrone(3).Offset.x, 1);
  EXPECT_TRUE(third->IsEnabled());
}

TEST_F(DronesTest, ADroneFollowsTheShipAndEndsWithItsTimeOrTheBattle) {
  const Ref<Drone> drone = MakeDrone(0);
  Ship().object().Move({1.2F, 0});
  game->Step();
  // The ship's 1.2 and the first place's offset of -1 make -0.8.
  EXPECT_NEAR(drone->object().Position().x, -0.8F, 0.01F);
  game->Run(gameSkills::Instance->actualDroneLife - 0.1F);
  EXPECT_TRUE(drone);
  game->Run(0.2F);
  EXPECT_FALSE(drone);

  const Ref<Drone> last = MakeDrone(0);
  Manager().gameOver = true;
  const Ref<Drone> late = MakeDrone(1);
  // A drone made after the end of the battle is disabled at once, and the next step removes it
  // along with the earlier one.
  EXPECT_FALSE(late->IsEnabled());
  game->Step();
  EXPECT_FALSE(last || late);
}

TEST_F(DronesTest, GunsFireOnTheirFirstFrameWithTheValuesOfTheirLevel) {
  // The base damage is 10. Drone2 at level 4 adds 2 for each of three levels and reaches 16.
  // Drone6 at level 1 fans out at 5, 0 and -5, starting with the first caster, so two casters give
  // 5 and 0, and a single default one just 5.
  const struct {
    const char* kind;
    int level;
    size_t bullets;
    float damage, firstHeading, lastHeading;
  } kCases[] = {
      {"Drone1: {bulletPrefab: shots/bolt, caster: a, PowerBulletDamageIncrease: 2}", 12, 1, 12, 0, 0},
      {"Drone2: {bulletPrefab: shots/bolt, caster0: a, caster1: b, BulletDamageIncrease: 2}", 4, 1, 16, 10, 10},
      {"Drone6: {bulletPrefab: shots/bolt, casters: [many/*]}", 1, 3, 10, 5, -5},
      {"Drone6: {bulletPrefab: shots/bolt, casters: [many/*], powerDamageIncrease: 1}", 12, 14, 21, 60, -60},
      {"Drone6: {bulletPrefab: shots/bolt, casters: [a, b]}", 1, 2, 10, 5, 0},
      {"Drone6: {bulletPrefab: shots/bolt, casters: [a, b], defaultCasters: 1}", 1, 1, 10, 5, 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    Plain(c.kind, c.level);
    game->Step();
    const auto bullets = FindAllOfType<BulletBehavior>();
    ASSERT_EQ(bullets.size(), c.bullets);
    EXPECT_FLOAT_EQ(bullets.front()->damage, c.damage);
    EXPECT_NEAR(bullets.front()->object().Angle(), c.firstHeading, 0.01F);
    EXPECT_NEAR(Projectile::HeadingOf(bullets.back()->targetPosition - bullets.back()->startPosition), c.lastHeading,
                0.01F);
    // The next case counts the bullets in the whole scene, so these and the drone must go first.
    for (const auto& bullet : bullets) Recycle(bullet->object());
    Drone::DisableAll();
    game->Step();
  }
}

TEST_F(DronesTest, BombsCarryBossDamageAndReactToContactUnlessAimedAtRandom) {
  // At level 3 a burst does 4 + 2 * 1 = 6. Against a boss Drone7 multiplies it by 3 to 18, and
  // Drone10 by its own 2 to 12; the impact of 10 becomes 30 for both. With random angles neither
  // is multiplied.
  const struct {
    const char* kind;
    float burstBossDamage, impactBossDamage;
    bool collide;
  } kCases[] = {{"Drone7: {", 18, 30, true},
                {"Drone10: {ExplosionBossDamage: 2, ", 12, 30, true},
                {"Drone10: {ExplosionBossDamage: 2, RandomAngleSwitch: true, ", 6, 10, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    Plain(std::string(c.kind) +
              "bulletPrefab: shots/cluster, caster: a, ExplosionDamage: 4, "
              "ExplosionDamageIncreaseByLevel: 1, BossDamageMultiplier: 3}",
          3);
    game->Step();
    const Ref<ClusterBomb> bomb = FindOfType<ClusterBomb>();
    EXPECT_FLOAT_EQ(bomb->damage, 6);
    EXPECT_FLOAT_EQ(bomb->bulletMaxDistance, 0.7F);
    EXPECT_FLOAT_EQ(bomb->bulletbossdamage, c.burstBossDamage);
    EXPECT_FLOAT_EQ(bomb->bombbossdamage, c.impactBossDamage);
    EXPECT_EQ(bomb->collide, c.collide);
    Recycle(bomb->object());
    Drone::DisableAll();
    game->Step();
  }
}

TEST_F(DronesTest, EachLaserHurtsWhatIsInItButNotTheDead) {
  const MoveEnemy& inside = Enemy({-1, 4});
  const MoveEnemy& beside = Enemy({0, 4});
  // Stands in the beams as well, but its Heath must not sink below zero.
  MoveEnemy& dead = Enemy({-1, 5});
  dead.Heath = 0;
  Plain("Drone5: {angle: 0, affectedLayers: [enemy], pivot1: a, caster1: a, beam1: a, pivot2: b, caster2: b, beam2: b}",
        1);
  game->Run(2);
  // Two lasers with a damage of 10 make 40 in two seconds.
  EXPECT_NEAR(Lost(inside), 40, 1);
  EXPECT_EQ(Lost(beside), 0);
  EXPECT_EQ(dead.Heath, 0);
}

TEST_F(DronesTest, ABurnIsDealtInOneBlowAndNotToAnEnemyThatDiedMeanwhile) {
  MoveEnemy& enemy = Enemy({1, 5});
  Plain("Drone3: {tower: a, beam: b, burnTime: 0.4}", 1);
  // The burn is still running and has cost nothing yet; when it ends, 10 * 0.4 = 4 are taken
  // together.
  game->Run(1.3F);
  EXPECT_EQ(Lost(enemy), 0);
  game->Run(0.2F);
  EXPECT_NEAR(Lost(enemy), 4, 0.2F);

  game->Run(0.7F);
  // The component shows that a second burn is under way when the enemy dies.
  ASSERT_TRUE(enemy.TryGet<Drone3_addBurnDmg>());
  enemy.Heath = 0;
  game->Run(1);
  EXPECT_EQ(enemy.Heath, 0);
  EXPECT_FALSE(enemy.TryGet<Drone3_addBurnDmg>());
}

TEST_F(DronesTest, TheFreezeRaySpendsShotsOnlyOnSurvivorsAndLeavesWithoutAny) {
  constexpr const char* kKind = "Drone9: {tower: a, beam: b, freezePrefab: effects/freeze}";
  // At level 7 this kind has no shots and is gone after one step; at level 5 it has one.
  const Ref<Drone> shotless = Plain(kKind, 7);
  game->Step();
  EXPECT_FALSE(shotless);

  const Ref<Drone9> drone = Plain(kKind, 5).Get<Drone9>();
  const Ref<MoveEnemy> weak = Enemy({1, 5});
  // Less than the ray's damage of 10, so the enemy dies of the hit and the shot is kept.
  weak->Heath = 5;
  game->Run(0.5F);
  // The Ref is already empty if the dead enemy has been removed.
  EXPECT_TRUE(!weak || weak->Heath < 1);
  EXPECT_EQ(drone->shotsLeft, 1);

  const MoveEnemy& strong = Enemy({1, 5});
  ASSERT_TRUE(game->RunUntil([&] { return strong.isFrozen; }, 3));
  // RunUntil stops as the freeze begins, so 5.9 and 6.1 seconds enclose its length of six.
  game->Run(5.9F);
  EXPECT_TRUE(strong.isFrozen);
  game->Run(0.2F);
  EXPECT_FALSE(strong.isFrozen);
  EXPECT_FLOAT_EQ(Lost(strong), 10);
  EXPECT_EQ(drone->shotsLeft, 0);
}

}  // namespace
}  // namespace ember
