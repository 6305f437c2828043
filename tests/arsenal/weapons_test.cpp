/*
 * Mounts one weapon of a given kind at the origin and counts its shots or measures the health that
 * enemies lose. Mount writes the YAML, initializes the weapon with fixed damage, interval and
 * speed, and subscribes to its fire event, which raises the fixture's counter. Timing tests
 * compare that counter after a simulated span; damage tests choose spans short enough that the
 * number of hits is known. Tests that try several kinds in a loop destroy the weapon after each,
 * or it would go on firing into the next case.
 */
#include "arsenal/shots/bullet_behavior.h"
#include "arsenal/shots/target_bullet.h"
#include "arsenal/weapons/weapon.h"
#include "arsenal_test.h"

namespace ember {
namespace {

class WeaponTest : public ArsenalTest {
 protected:
  /// At the origin: 10 damage, 30 to a boss, a shot every half second, 10 units a second.
  Weapon& Mount(std::string_view kind, std::string_view settings, std::string_view level = "{}") {
    auto& weapon = Make(fmt::format("Player{}Weapon: {{patternPrefab: test/ahead, currentLevel: 1, levels: [{}], {}}}",
                                    kind, level, settings))
                       .Get<Weapon>();
    weapon.Initialize({}, nullptr, 10, 30, 0.5F, 10);
    weapon.OnWeaponFire.Subscribe(weapon, [this](Weapon&) { ++shots; });
    return weapon;
  }

  int shots = 0;
};

TEST_F(WeaponTest, WaitsItsDelayThenAlternatesFireAndPause) {
  Mount("Cannon", "bulletPrefab: shots/bolt, startDelay: 2, cycleTime: 1.2, cycleReload: 1");
  RunFor(1.9F);
  EXPECT_EQ(shots, 0);
  // Shots fall at about 2, 2.5 and 3 s. The phase closes at 3.2 s and the pause lasts until 4.2 s,
  // so there are still three at 4.1 s and a fourth by 4.3 s.
  RunFor(2.2F);
  EXPECT_EQ(shots, 3);
  RunFor(0.2F);
  EXPECT_EQ(shots, 4) << "a new phase opens with a shot";
}

TEST_F(WeaponTest, OnlySomeKindsStopWithTheLastWaveButAllWithTheBattle) {
  struct Case {
    const char *kind, *settings;
    bool goesOn;
  };
  for (const Case& test : {Case{"Cannon", "bulletPrefab: shots/bolt", false},
                           {"Bomb", "visualPrefab: shots/shock_pulse", false},
                           {"Cluster", "bombPrefab: shots/cluster", true},
                           {"Tracker", "bulletPrefab: shots/homing_dart, sensor: .", true}}) {
    GameManagerBehavior& manager = *GameManagerBehavior::Instance;
    // The previous case left the battle finished, which would silence this weapon too.
    manager.gameOver = false;
    manager.playerWin = true;
    Weapon& weapon = Mount(test.kind, test.settings);
    Step(5);
    // Drops what was fired while the weapon started, so that the count covers one second, or two
    // shots at the half-second interval.
    shots = 0;
    RunFor(1);
    EXPECT_EQ(shots, test.goesOn ? 2 : 0) << test.kind;
    manager.gameOver = true;
    shots = 0;
    RunFor(1);
    EXPECT_EQ(shots, 0) << test.kind;
    DestroyImmediate(weapon.object());
  }
}

TEST_F(WeaponTest, ABombHurtsAllInItsRadiusAlike) {
  // The enemy at exactly 2 is inside the radius and the one at 2.01 outside. The boss is marked by
  // its flag here, not by a tag.
  MoveEnemy &near = Enemy({1, 0}), &edge = Enemy({0, 2}), &beyond = Enemy({0, -2.01F}), &boss = Enemy({-1, 0});
  boss.isBoss = true;
  Mount("Bomb", "visualPrefab: shots/shock_pulse", "{bulletRadius: 2}");
  Step(3);
  // The amount may stray from 10 by up to 2.5, but one pulse deals the same to everyone it
  // reaches, with the boss taking three times as much.
  EXPECT_NEAR(Lost(near), 10, 2.5);
  EXPECT_EQ(Lost(edge), Lost(near));
  EXPECT_NEAR(Lost(boss), 3 * Lost(near), 0.01);
  EXPECT_EQ(Lost(beyond), 0);
}

TEST_F(WeaponTest, ATrackerFiresStraightUntilThereIsAnEnemy) {
  Mount("Tracker", "bulletPrefab: shots/homing_dart, sensor: .");
  // A third of a second, so the second dart is not yet due and the search finds the first.
  Step(20);
  EXPECT_EQ(FindOfType<TargetBullet>()->object().Angle(), 0);
  MoveEnemy& boss = Enemy({4, 1}, "boss");
  Step(55);
  // Exactly one hit for a boss; darts fired before or after it must not have struck as well.
  EXPECT_EQ(Lost(boss), 30);
}

TEST_F(WeaponTest, AClusterBombBurstsIntoBulletsThatHunt) {
  MoveEnemy& enemy = Enemy({2, 6});
  // A reload multiplier of 100 stretches the interval to 50 s, so a single bomb explodes during
  // the test. Its four bullets deal 10 * 2 each.
  Mount("Cluster", "bombPrefab: shots/cluster, bombMaxDistance: 2, bulletMaxDistance: 9, bulletTurnRate: 720",
        "{bulletCount: 4, reloadMultiplier: 100, damageMultiplier: 2}");
  RunFor(1.5F);
  EXPECT_EQ(Lost(enemy), 4 * 20);
}

TEST_F(WeaponTest, BeamsReachWhatTheirKindAllowsAndSkipTheDead) {
  struct Case {
    const char* beam;
    float second, far;
  };
  // The plain beam ends at the first living enemy, the penetrating one reaches all, and the flame
  // passes through but falls short of height 7.
  for (const Case& test : {Case{"beam", 0, 0}, {"beam_penetrating", 30, 10}, {"beam_flame", 30, 0}}) {
    MoveEnemy &dead = Enemy({0, 1}), &first = Enemy({0, 2}), &boss = Enemy({0, 3}, "boss"), &far = Enemy({0, 7});
    dead.Heath = 0;
    Weapon& weapon = Mount("Laser", fmt::format("laserPrefab: shots/{}", test.beam));
    // Beams deal their damage over a second. The tolerances leave room for one step more or less:
    // 10 / 60 is about 0.17 and 30 / 60 is 0.5.
    Step(61);
    EXPECT_EQ(dead.Heath, 0) << test.beam;
    EXPECT_NEAR(Lost(first), 10, 0.2) << test.beam;
    EXPECT_NEAR(Lost(boss), test.second, 0.6) << test.beam;
    EXPECT_NEAR(Lost(far), test.far, 0.2) << test.beam;
    // The next beam would otherwise hit these enemies as well.
    for (Component* part : std::initializer_list<Component*>{&weapon, &dead, &first, &boss, &far}) {
      DestroyImmediate(part->object());
    }
  }
}

TEST_F(WeaponTest, BeamsGoOutDuringThePause) {
  Mount("Laser", "laserPrefab: shots/beam, cycleTime: 1, cycleReload: 1");
  // The samples at 0.5, 1.5 and 2.5 s lie in the middle of the phases, away from the moments of
  // switching.
  for (const size_t beams : {1, 0, 1}) {
    RunFor(0.5F);
    EXPECT_EQ(FindAllOfType<Projectile>().size(), beams);
    RunFor(0.5F);
  }
}

}  // namespace
}  // namespace ember
