/*
 * Runs shields in a launched battle and checks how long they stay up, how large they are and what
 * they do to enemy shots. A shield comes either from MakeShield, by its number, or from Plain,
 * which puts a bare kind on a ship record of its own. Other tests place shots at measured points,
 * step the battle and ask whether each is gone, frozen or reflected. Shots are pooled, so some
 * tests recycle one and request another to see whether anything is left of its earlier use.
 */
#include "arsenal/shields/burner_shield.h"
#include "arsenal/shields/pulse_shield.h"
#include "arsenal/shields/shield_projectile.h"
#include "arsenal/shots/bullet_behavior.h"
#include "battle/game_skills.h"
#include "support/escort_test.h"

namespace ember {
namespace {

// The order matters: these values are the shield numbers given to MakeShield and compared with the
// ship's actualShield.
enum Number { kAegis, kGlacier, kNova, kBeacon, kBreaker, kFlak, kRampart, kFlail, kHaloFire, kEcho };

class ShieldsTest : public EscortTest {
 protected:
  ShieldsTest() { Launch(); }

  /// A kind with its default settings but for those given.
  Shield& Plain(std::string_view kind, int level) {
    // The level has to be stored before Make, since the new record takes it from Prefs under its
    // ship name.
    Prefs::SetInt("Plain shieldLevel", level);
    // Matches the id 0 below, so that the shield counts as the one fitted to the ship.
    Player::CurrentShip->actualShield = 0;
    return Make(fmt::format(R"(
base: shields/parts/record
with: {{id: 0}}
shipData: {{shipName: Plain, bullet_Fire_Rate: 5}}
{}
children: {{a: {{}}, b: {{}}, c: {{}}}}
)",
                            kind))
        .Get<Shield>();
  }
};

TEST_F(ShieldsTest, OneShieldIsUpUntilItIsReplacedUnfittedOrTheBattleEnds) {
  const Ref<Shield> first = MakeShield(kRampart);
  int ends = 0;
  first->OnShieldDisabled.Subscribe(Ship(), [&](Shield&) { ++ends; });
  const Ref<Shield> second = MakeShield(kRampart);
  game->Step();
  EXPECT_FALSE(first);
  // Replacing the first shield reports its end exactly once.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Shield::ActiveShield, second);

  // The ship now has another shield fitted than the one that is up. A survival battle tolerates
  // this; otherwise the shield goes at the next step.
  Player::CurrentShip->actualShield = kNova;
  LevelManager::instance->isSurvivalBattle = true;
  game->Step();
  EXPECT_TRUE(second);
  LevelManager::instance->isSurvivalBattle = false;
  game->Step();
  EXPECT_FALSE(second);

  const Ref<Shield> last = MakeShield(kNova);
  Manager().gameOver = true;
  // Once the battle is over a new shield does not take the active place, and the next step removes
  // both.
  const Ref<Shield> late = MakeShield(kNova);
  EXPECT_EQ(Shield::ActiveShield, last);
  game->Step();
  EXPECT_FALSE(last || late);
}

TEST_F(ShieldsTest, ThePlainShieldProtectsForItsWholeLifeWithTheLevelsBonus) {
  const Ref<Shield> shield = MakeShield(kAegis, 12);
  // The bonus of 1.1 s at level 12 equals 0.1 s for each of the eleven levels above the first.
  EXPECT_FLOAT_EQ(shield->LifeTime, gameSkills::Instance->actual_Shield_ActiveTime + 1.1F);
  game->Run(shield->LifeTime - 0.1F);
  EXPECT_TRUE(shield && *Player::lifeProtect);
  game->Run(0.2F);
  EXPECT_FALSE(shield || *Player::lifeProtect);
}

// Sizes gain eleven increments between levels 1 and 12: 0.6 + 11 * 0.1 = 1.7, and 1.2 + 11 * 0.2 =
// 3.4. Shield10 grows in width alone and Shield8 in length alone, so their other axis stays 1.
TEST_F(ShieldsTest, DefaultSizesGrowByTheLevelRule) {
  const struct {
    const char* kind;
    Vec2 first, top;
  } kCases[] = {
      {"Shield7: {scaledObject: a}", {0.6F, 0.6F}, {1.7F, 1.7F}},
      {"Shield10: {scaledObject: a, convertLayer: playerShot}", {0.6F, 1}, {1.7F, 1}},
      {"Shield3: {caster: a}", {1.2F, 1.2F}, {3.4F, 3.4F}},
      {"Shield9: {scaledObject: a, beamPrefab: shields/shots/burn_beam}", {1.2F, 1.2F}, {3.4F, 3.4F}},
      {"Shield5: {shieldFx: a, caster: b, bulletPrefab: shields/shots/shock_wave}", {1, 1}, {2.1F, 2.1F}},
      {"Shield8: {arms: [a], pivot: b, graphicBackground: b, graphicArms: [c], linkPrefab: shields/parts/chain_link}",
       {1, 1},
       {1, 2.1F}},
  };
  for (const auto& c : kCases) {
    // A damaged save must not make a shield larger than the top level's.
    for (const auto& [level, size] : {std::pair{1, c.first}, {12, c.top}, {9999, c.top}}) {
      const Vec2 scale = Plain(c.kind, level).object().FindChild("a")->LocalScale();
      EXPECT_LT(glm::distance(scale, size), 1e-4F) << c.kind << " at level " << level;
    }
  }
}

TEST_F(ShieldsTest, APulseOvershootsItsRadiusForOneStepAndThenEnds) {
  Plain("Shield3: {caster: a, explosionPrefab: shields/shots/pulse}", 1);
  ASSERT_TRUE(game->RunUntil([] { return FindOfType<Shield3_Collider>(); }, 1));
  const Ref<Shield3_Collider> pulse = FindOfType<Shield3_Collider>();
  // The search may stop before the pulse has had its first update, when its radius is still 0. One
  // more step lines both cases up with the list below.
  if (pulse->animatedRadius == 0) game->Step();
  // The radius grows by 0.25 a step, passes its limit of 1.2 once at 1.25 and is then set back to
  // the limit.
  for (const float reach : {0.25F, 0.5F, 0.75F, 1.0F, 1.25F, 1.2F}) {
    EXPECT_FLOAT_EQ(pulse->animatedRadius, reach);
    game->Step();
  }
  game->Run(0.3F);
  EXPECT_FALSE(pulse);
}

TEST_F(ShieldsTest, AReflectedShotHurtsEnemiesAndNeverComesBackFromThePool) {
  const MoveEnemy& enemy = Enemy({0, 4});
  const float damage = MakeShield(kEcho).Data().sumDamage;
  const Ref<Object> shot = Shot({0, 2}, 3);
  // The shot gains a BulletBehavior when it is reflected, so finding one marks that moment.
  ASSERT_TRUE(game->RunUntil([&] { return shot->TryGet<BulletBehavior>(); }, 1));
  // Twice the 3 it was fired with.
  EXPECT_FLOAT_EQ(shot->Get<BulletBehavior>().speed, 6);
  game->Run(1);
  EXPECT_FLOAT_EQ(Lost(enemy), damage);
  // A reflected shot put back into the pool could turn up here on the wrong layer; instead it is
  // destroyed, which shows after the next step.
  EXPECT_TRUE(Shot({2, 5})->IsOnLayer("enemyShot"));
  game->Step();
  EXPECT_FALSE(shot);
}

TEST_F(ShieldsTest, AFrozenShotComesBackUnfrozenAndAnOrphanedRingFreezesNothing) {
  MakeShield(kGlacier);
  const Ref<Object> shot = Shot({0.9F, 0});
  game->Run(0.3F);
  ASSERT_TRUE(shot->Get<Projectile>().IsFrozen);
  // Recycled while still frozen, so the pool receives a shot with the freeze and its effect on it.
  Recycle(shot);
  Shield::DisableActive();
  game->Step();
  // The same object must return, at a spot the ring would reach, or the checks below would prove
  // nothing. A child left on it would be the old freeze effect.
  ASSERT_EQ(Shot({0.9F, 0}), shot);
  game->Step(3);
  EXPECT_FALSE(shot->Get<Projectile>().IsFrozen);
  EXPECT_EQ(shot->ChildCount(), 0);
}

TEST_F(ShieldsTest, TheBurnerDrawsABeamToEachShotButForgetsOneThatWasSwitchedOff) {
  const auto& shield = MakeShield(kHaloFire).Get<Shield9>();
  game->Step(2);
  const Ref<Object> burned = Shot({0, 1.5F});
  const Ref<Object> reused = Shot({1, 0});
  game->Step(3);
  EXPECT_EQ(shield.projectilesInRangeCount, 2);
  // The shot is switched off halfway through its burning and comes back at a distance of 5. If the
  // shield still remembered it, it would be destroyed along with the other.
  Recycle(reused);
  game->Step();
  ASSERT_EQ(Shot({0, 5}), reused);

  ASSERT_TRUE(game->RunUntil([&] { return IsGone(burned); }, 1));
  EXPECT_FALSE(IsGone(reused));
  const auto beams = FindAllOfType<ShieldBeam>();
  ASSERT_EQ(beams.size(), 1U);
  // The remaining beam belongs to the burned shot: as long as its distance of 1.5, and at angle 0
  // because the shot was straight above.
  EXPECT_NEAR(beams[0]->object().Child(0).LocalScale().y, 1.5F, 0.01F);
  EXPECT_NEAR(beams[0]->object().Angle(), 0, 0.01F);
}

TEST_F(ShieldsTest, AWaveSweepsOnForItsDistanceWhileABombBurstsOnTheFirstShot) {
  const Ref<Object> wave = Spawn(Template("shields/shots/shock_wave"), Near({-2, 0}));
  // At speed 5 a distance of 10 takes 2 s, so the wave is still there at 1.9 s and gone at 2.1 s,
  // although it met shots at heights 2 and 6 on the way.
  wave->Get<ShieldShockWave>().Initialize(0, 5, 10);
  const Ref<Object> bomb = Spawn(Template("shields/shots/bomb"), Near({1, 0}));
  bomb->Get<ShieldBomb>().Initialize(0, 5, 10, 1.5F, 0.3F, 1);
  // The first two lie in the wave's path. The bomb strikes the third, and its blast takes the
  // fourth, 1 unit to the side, but not the one 3 units further up.
  const std::vector<Ref<Object>> doomed = {Shot({-2, 2}), Shot({-2, 6}), Shot({1, 3}), Shot({2, 3})};
  const Ref<Object> beyondTheBlast = Shot({1, 6});

  game->Run(1.9F);
  EXPECT_THAT(doomed, testing::Each(testing::Truly(IsGone)));
  EXPECT_FALSE(IsGone(beyondTheBlast) || IsGone(wave));
  EXPECT_FALSE(FindOfType<ShieldExplosion>());
  game->Run(0.2F);
  EXPECT_TRUE(IsGone(wave));
}

}  // namespace
}  // namespace ember
