/*
 * Fires a boss's gun through its numbered patterns and compares the shots with a table. A turn
 * builds a fresh gun from content, waits until its controller reports that all has been fired, and
 * hands back the shots that are in the scene. A second test feeds in settings that could not work
 * and expects them to be refused while the object is being made.
 */
#include "enemies/bosses/guns/boss_shot.h"

#include "emitter_test.h"
#include "enemies/bosses/guns/bullet_boss_control.h"
#include "enemies/shots/enemy_projectile.h"

namespace ember {
namespace {

/// The boss is at [1, 2] with an offset of [0, 0.5], and the ship at [-1, -3].
class BossShotTest : public EmitterTest {
 protected:
  static std::string Yaml(int pattern, int volleys) {
    return fmt::format(R"(
at: [1, 2]
BulletBossControl: {{enabled: false, Level: [.]}}
BossShot: {{valueStypeGun: {}, totalBullet: {}, fireRate: 0.1, speedBullet: 0.6, Boss: ., bulletBossControl: .,
           bulletPositionOffset: [0, 0.5], bulletPrefab: enemy_shots/orb, folowingBulletPrefab: enemy_shots/missile}})",
                       pattern, volleys);
  }

  std::vector<Ref<EnemyProjectile>> PlayTurn(int pattern, int volleys) {
    // Shots left over from the turn before would be counted with the new ones, so they are cleared
    // first.
    for (const Ref<EnemyProjectile>& shot : FindAllOfType<EnemyProjectile>()) Recycle(shot->object());
    // The ship is put back at the same place for each turn, since the targets in the table are
    // worked out for it there.
    Find("Player")->SetPosition(Vec2{-1, -3});
    Object& turn = Make(Yaml(pattern, volleys));
    EXPECT_TRUE(game->RunUntil([&] { return turn.Get<BulletBossControl>().spawnedAll; }, 6));
    // The count must be back at 0 at the end of a turn, ready for the next.
    EXPECT_EQ(turn.Get<BossShot>().countBullet, 0);
    // The gun stays in the scene after its turn, so it is switched off to keep it from adding
    // shots to the cases that follow.
    turn.SetActive(false);
    return FindAllOfType<EnemyProjectile>();
  }
  static std::vector<float> TargetOf(const Ref<EnemyProjectile>& shot) {
    const Vec3 target = shot->Get<BulletEnemy>().targetPosition;
    return {target.x, target.y};
  }
};

TEST_F(BossShotTest, EachPatternHasItsCountTargetsAndSpeed) {
  // The count covers all volleys of a turn: pattern 8 fires 27 shots in one volley and 54 in two.
  // The targets are those of the first and the last shot. Patterns 13, 15 and 16 end faster than
  // the 0.6 that the content sets.
  const struct {
    int pattern;
    int volleys;
    size_t count;
    std::vector<float> firstTarget;
    std::vector<float> lastTarget;
    float lastSpeed;
  } cases[] = {
      {1, 1, 11, {-38, -29.6}, {42, -29.6}, 0.6},
      {2, 2, 2, {-2, -20}, {-2, -20}, 0.6},
      {3, 1, 24, {-13.8, 2.48}, {10, 17.456}, 0.6},
      {4, 1, 32, {-13.8, -16}, {-13.02, -34.15}, 0.6},
      {5, 1, 21, {2, -6}, {8.16, 21.84}, 0.6},
      {6, 1, 3, {-6, -9.2}, {-7.84, -9.05}, 0.6},
      {7, 1, 4, {-4.16, -6.55}, {2, -9.5}, 0.6},
      {8, 1, 27, {6.08, -4.8}, {10, 20.54}, 0.6},
      {8, 2, 54, {6.08, -4.8}, {-6, 20.54}, 0.6},
      {9, 1, 15, {-4.72, -10.34}, {-6, -16.16}, 0.6},
      {10, 1, 3, {-6, -16.16}, {-7.28, -15.3}, 0.6},
      {11, 1, 7, {-6, -7.34}, {10, -7.34}, 0.6},
      {12, 1, 1, {-6, -6.7}, {-6, -6.7}, 0.6},
      {13, 3, 21, {-6, -7.34}, {10, -7.34}, 2.6},
      {14, 1, 24, {-13.8, 3.98}, {10, 18.956}, 0.6},
      {15, 2, 22, {-12, -4.5}, {16, -4.5}, 0.6 + 1 / 1.9},
      {16, 1, 11, {-12, -4.5}, {16, -4.5}, 0.66},
      {17, 2, 2, {}, {}, 0.6},
      {18, 2, 4, {}, {}, 0.6},
  };
  for (const auto& [pattern, volleys, count, firstTarget, lastTarget, lastSpeed] : cases) {
    SCOPED_TRACE(pattern);
    const std::vector<Ref<EnemyProjectile>> shots = PlayTurn(pattern, volleys);
    // A wrong count ends the test, as the first and last shots of an empty list must not be read.
    ASSERT_EQ(shots.size(), count);
    EXPECT_NEAR(shots.back()->Speed(), lastSpeed, 0.001F);
    // Empty targets mark the patterns that fire following shots, 17 and 18. These are known by
    // their component, as they have no fixed point to compare.
    if (firstTarget.empty()) {
      EXPECT_TRUE(shots.back()->TryGet<BulletDuoiPlayer>());
      continue;
    }
    EXPECT_THAT(TargetOf(shots.front()), AreNear(firstTarget));
    EXPECT_THAT(TargetOf(shots.back()), AreNear(lastTarget));
  }
  // In pattern 5 the first shot keeps the speed of its own template, while the last one, in the
  // table, has the gun's 0.6.
  EXPECT_EQ(PlayTurn(5, 1).front()->Speed(), Template("enemy_shots/orb").Get<BulletEnemy>().speed);
}

TEST_F(BossShotTest, ContentThatWouldStallABossIsRefused) {
  // Pattern numbers 0 and 19 lie just outside the 1 to 18 of the table above, and the third case
  // asks for no volleys at all.
  for (const std::string& yaml :
       {Yaml(0, 1), Yaml(19, 1), Yaml(1, 0), std::string("BulletBossControl: {}"), std::string("VolxShotCtrl: {}"),
        std::string("Volx_ShotBoss: {Shot_list_elements: []}"),
        std::string("VolxNwayShot: {m_bulletPrefab: bosses/bullets/orb}"),
        std::string("VolxCircleShot: {m_bulletPrefab: bosses/bullets/orb, m_bulletSpeed: 1, m_wayNum: 2}")}) {
    EXPECT_THROW(Make(yaml), ContentError) << yaml;
  }
}

}  // namespace
}  // namespace ember
