/*
 * Fires bullet patterns one volley at a time and compares the angles, speeds and positions that
 * result with worked values. FireVolley empties the shared bullet pool, starts the shot and steps
 * the game until the volley ends, so what Bullets and OfBullets then report belongs to that
 * volley. AfterASecond builds on it to follow a single bullet's flight. Angles run
 * counterclockwise from straight up, so 90 is left, 180 is down and 270 is right. The later tests
 * watch the same pool while bullets expire, are reused, burst or lose their shot.
 */
#include "battle/game_skills.h"
#include "emitter_test.h"
#include "enemies/bosses/emitter/bullet_pool.h"
#include "enemies/shots/enemy_projectile.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

class PatternShotTest : public EmitterTest {
 protected:
  /// Gives the number of frames that the volley took.
  int FireVolley(VolxPatternShot& shot) {
    VolxBulletPool::ReleaseAll();
    shot.Shot();
    int frames = 0;
    // The cap of 120 frames keeps a volley that does not end from hanging the run; the check below
    // then fails. A volley that is already over when Shot returns counts 0 frames.
    for (; shot.shooting() && frames < 120; ++frames) game->Step();
    EXPECT_FALSE(shot.shooting());
    return frames;
  }
  /// Where one bullet that starts down from [0, 2] at speed 1 is after a second.
  Vec2 AfterASecond(std::string_view kind, const std::string& settings) {
    FireVolley(MakeShot(kind, "m_bulletNum: 1, m_bulletSpeed: 1, " + settings));
    // The second starts when the volley ends, which is why the volley holds a single bullet: with
    // more, the first would have flown longer.
    game->Run(1);
    return Bullets().at(0)->object().Position();
  }
};

// Expected angles follow the firing order. Odd fans start at the centre and alternate outwards: 3
// ways 15 apart give 180, 195, 165, and the fourth bullet opens a new line at 180. Even fans have
// no centre bullet, so 4 ways start 7.5 to either side of 180. A hole of 180 around 0 drops the
// bullet on its edge at 90 but keeps the one at 270. SpiralMultiNway shifts with each fan, not
// each round: its fans centre on 20, then 20 + 180 + 1 = 201, then 20 + 2 = 22, whose first bullet
// is at 17.
TEST_F(PatternShotTest, EachKindPlacesItsBullets) {
  const struct {
    const char* kind;
    std::string settings;
    std::vector<float> angles;
    std::vector<float> speeds;
  } cases[] = {
      {"Circle", "m_bulletNum: 4", {0, 90, 180, 270}, {}},
      {"HoleCircle", "m_bulletNum: 4, m_holeCenterAngle: -90, m_holeSize: 20", {0, 90, 180}, {}},
      {"HoleCircle", "m_bulletNum: 4, m_holeCenterAngle: 0, m_holeSize: 180", {180, 270}, {}},
      {"Linear", "m_bulletNum: 2, m_angle: 170", {170, 170}, {}},
      {"Spiral", "m_bulletNum: 3, m_startAngle: 10, m_shiftAngle: 20", {10, 30, 50}, {}},
      {"SpiralMulti", "m_bulletNum: 5, m_spiralWayNum: 3, m_startAngle: 0, m_shiftAngle: 7", {0, 120, 240, 7, 127}, {}},
      {"Nway", "m_bulletNum: 4, m_wayNum: 3, m_betweenAngle: 15", {180, 195, 165, 180}, {}},
      {"Nway", "m_bulletNum: 4, m_wayNum: 4, m_betweenAngle: 15", {172.5, 187.5, 157.5, 202.5}, {}},
      {"SinWaveBulletNway", "m_bulletNum: 2, m_wayNum: 2, m_waveSpeed: 3, m_waveRangeSize: 40", {175, 185}, {}},
      {"WavingNway", "m_bulletNum: 2, m_wayNum: 2, m_waveCenterAngle: 90", {85, 95}, {}},
      {"OverTakeNway",
       "m_bulletNum: 4, m_wayNum: 2, m_diffSpeed: 1, m_shiftAngle: 3",
       {175, 185, 178, 188},
       {2, 2, 3, 3}},
      {"SpiralNway", "m_bulletNum: 4, m_wayNum: 2, m_startAngle: 90, m_shiftAngle: 30", {85, 95, 115, 125}, {}},
      {"SpiralMultiNway",
       "m_bulletNum: 5, m_wayNum: 2, m_spiralWayNum: 2, m_startAngle: 20, m_shiftAngle: 1",
       {15, 25, 196, 206, 17},
       {}},
      {"SpreadNway", "m_bulletNum: 4, m_wayNum: 2, m_diffSpeed: 0.5", {175, 185, 175, 185}, {2, 2, 1.5, 1.5}},
      {"SpreadNway", "m_bulletNum: 2, m_wayNum: 1, m_diffSpeed: 3", {180, 180}, {2, 2}},
      {"RandomSpiral", "m_bulletNum: 2, m_shiftAngle: 9, m_randomSpeedMin: 3, m_randomSpeedMax: 3", {180, 189}, {3, 3}},
      {"RandomSpiralMulti",
       "m_bulletNum: 3, m_spiralWayNum: 2, m_shiftAngle: 9, m_randomSpeedMin: 3, m_randomSpeedMax: 3",
       {180, 360, 189},
       {3, 3, 3}},
      {"Paint", R"(m_paintDataText: "# a note\r\n*.*\n\n***")", {170, 180, 190, 170, 190}, {}},
      {"Paint", R"(m_paintDataText: "**\n..")", {165, 175}, {}},
  };
  // Paint text is read from its last row up: the row of three stars fires 170, 180 and 190 before
  // the row with the dot fires 170 and 190, and rows without a star fire nothing. In SpreadNway a
  // line whose speed would be 2 - 3 = -1 keeps speed 2.
  for (const auto& [kind, settings, angles, speeds] : cases) {
    SCOPED_TRACE(kind + (" " + settings));
    FireVolley(MakeShot(kind, "m_bulletSpeed: 2, " + settings));
    EXPECT_THAT(OfBullets(&BulletFlight::angle), AreNear(angles));
    // An empty speed list stands for speed 2 throughout, the value put before each case's
    // settings. The random kinds take their speed from their own range instead, and equal bounds
    // of 3 make it predictable.
    EXPECT_THAT(OfBullets(&BulletFlight::speed), AreNear(speeds.empty() ? std::vector(angles.size(), 2.0F) : speeds));
  }
}

TEST_F(PatternShotTest, AnEvenScatterFillsEachQuarterOfItsRange) {
  FireVolley(MakeShot(
      "Random",
      "m_bulletNum: 8, m_randomRangeSize: 80, m_evenlyDistribute: true, m_randomSpeedMin: 1, m_randomSpeedMax: 2"));
  // The range of 80 around 180 runs from 140 to 220, so its quarters are 20 wide with centres at
  // 150, 170, 190 and 210. Eight bullets put two in each, and the tolerance of 10 is half a
  // quarter. Sorting is needed because the order of the random angles is not fixed.
  std::vector<float> angles = OfBullets(&BulletFlight::angle);
  std::sort(angles.begin(), angles.end());
  EXPECT_THAT(angles, AreNear({150, 150, 170, 170, 190, 190, 210, 210}, 10));
  EXPECT_THAT(OfBullets(&BulletFlight::speed), Each(AllOf(Ge(1), Le(2))));
}

TEST_F(PatternShotTest, LockOnKindsAimAtTheirTargetAndOnlyAimingOnesFollowIt) {
  // The target stands level with the muzzle and to its left, so a correct aim is 90, well away
  // from straight down.
  Object& target = Make("{tag: mark, at: [-2, 2]}");
  const std::string aimed = "m_targetTagName: mark, m_bulletSpeed: 2, ";
  const std::pair<const char*, const char*> kinds[] = {{"Linear", ""},
                                                       {"Nway", ""},
                                                       {"OverTakeNway", ""},
                                                       {"SinWaveBulletNway", ""},
                                                       {"SpreadNway", ""},
                                                       {"WavingNway", ""},
                                                       {"Paint", "m_paintDataText: '*'"},
                                                       {"Random", "m_randomSpeedMin: 1, m_randomSpeedMax: 1"}};
  for (const auto& [kind, settings] : kinds) {
    FireVolley(MakeShot(kind + std::string("LockOn"), aimed + "m_bulletNum: 1, " + settings));
    EXPECT_THAT(OfBullets(&BulletFlight::angle), AreNear({90})) << kind;
  }
  // The hole of the circle faces the target: of 0, 90, 180 and 270 the bullet at 90 is the one
  // left out.
  FireVolley(MakeShot("HoleCircleLockOn", aimed + "m_bulletNum: 4, m_holeSize: 10"));
  EXPECT_THAT(OfBullets(&BulletFlight::angle), AreNear({0, 180, 270}));

  // FireVolley does not serve here because the target has to move in mid-volley. Two frames let
  // the first bullet leave at 90; the second goes to 270 if the shot keeps aiming and repeats 90
  // if it does not. The pool is emptied by hand, or bullets of the first round would be counted in
  // the second.
  for (const bool aiming : {false, true}) {
    VolxBulletPool::ReleaseAll();
    target.SetPosition(Vec2{-2, 2});
    MakeShot("LinearLockOn", aimed + fmt::format("m_bulletNum: 2, m_aiming: {}", aiming)).Shot();
    game->Step(2);
    target.SetPosition(Vec2{2, 2});
    game->Run(0.2F);
    EXPECT_THAT(OfBullets(&BulletFlight::angle), AreNear({90, aiming ? 270.0F : 90}));
  }
}

TEST_F(PatternShotTest, BulletsAccelerateTurnPauseWeaveHomeAndExpire) {
  const auto expectAt = [](Vec2 actual, Vec2 expected) {
    EXPECT_THAT((std::vector{actual.x, actual.y}), AreNear({expected.x, expected.y}, 0.06F));
  };
  // Going from 1 to 3 at 4 per second takes 0.5 s and covers 1; the other 0.5 s at the maximum
  // covers 1.5, so the bullet ends at 2 - 2.5 = -0.5.
  expectAt(AfterASecond("Linear", "m_accelerationSpeed: 4, m_useMaxSpeed: true, m_maxSpeed: 3"), {0, -0.5F});
  // Slowing from 1 to 0.5 takes 0.5 s and covers 0.375, and the rest covers 0.25, which gives 2 -
  // 0.625 = 1.375.
  expectAt(AfterASecond("Linear", "m_accelerationSpeed: -1, m_useMinSpeed: true, m_minSpeed: 0.5"), {0, 1.375F});
  // Turning by 180 degrees in one second at speed 1 makes a half circle of length 1, whose
  // diameter is 2 / pi.
  expectAt(AfterASecond("Linear", "m_accelerationTurn: 180"), {2 / kPi, 2});
  // The pause from 0.2 to 0.7 s costs half of the way.
  expectAt(AfterASecond("Linear", "m_usePauseAndResume: true, m_pauseTime: 0.2, m_resumeTime: 0.7"), {0, 1.5F});
  const std::string weave = "m_waveRangeSize: 90, m_waveSpeed: 1.5";
  EXPECT_GT(AfterASecond("SinWaveBulletNway", weave).x, 0.3F);
  EXPECT_LT(AfterASecond("SinWaveBulletNway", weave + ", m_waveInverse: true").x, -0.3F);

  Object& target = Make("{tag: mark, at: [0, -9]}");
  FireVolley(MakeShot("Homing",
                      "m_bulletNum: 1, m_bulletSpeed: 1, m_targetTagName: mark, m_homingAngleSpeed: 30, "
                      "m_useAutoRelease: true, m_autoReleaseTime: 1.2"));
  // The target now lies about 90 degrees off the course, but the turn is held to 30 degrees a
  // second, so 180 becomes 210.
  target.SetPosition(Vec2{9, 2});
  game->Run(1);
  EXPECT_THAT(OfBullets(&BulletFlight::angle), AreNear({210}, 1));
  // The flight now adds up to 1.3 s, past the release time of 1.2.
  game->Run(0.3F);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(PatternShotTest, StepsKeepTheirPaceAndBulletsAreReused) {
  VolxPatternShot& shot = MakeShot("Linear", "m_bulletNum: 4, m_bulletSpeed: 9, m_betweenDelay: 0.11");
  // Each pause of 0.11 s lasts 7 whole frames, so four bullets need one frame and three pauses, 22
  // frames in all.
  EXPECT_EQ(FireVolley(shot), 1 + 3 * 7);
  const std::vector<Ref<VolxBullet>> first = Bullets();
  game->Run(1.5F);
  EXPECT_TRUE(Bullets().empty()) << "they have left the screen";
  shot.m_betweenDelay = 0;
  EXPECT_EQ(FireVolley(shot), 1);
  // The same objects have to come back, in whatever order the pool hands them out.
  EXPECT_THAT(Bullets(), testing::UnorderedElementsAreArray(first));
}

TEST_F(PatternShotTest, TheSpeedFactorDoesNotCompound) {
  gameSkills::Instance->actualBossBulletSpeed = 1.25F;
  VolxPatternShot& shot = MakeShot("Circle", "m_bulletSpeed: 4");
  // Switching the shot on again must start from the original speed: 4 * 1.25 = 5, where a second
  // multiplication would give 6.25.
  for (const bool on : {false, true, false, true}) shot.object().SetActive(on);
  EXPECT_EQ(shot.m_bulletSpeed, 5);
}

TEST_F(PatternShotTest, WithoutBulletsNoKindLoops) {
  for (const auto& [kind, pace, goesOn] : {std::tuple{"Nway", "m_nextLineDelay", true},
                                           {"SpiralMulti", "m_betweenDelay", true},
                                           {"Linear", "m_betweenDelay", false}}) {
    VolxPatternShot& shot = MakeShot(kind, fmt::format("m_bulletSpeed: 1, {}: 0", pace));
    // With neither a bullet nor a pause, a volley could spin inside one frame, so it is part of
    // the test that Step returns at all. Nway and SpiralMulti are still in their volley after that
    // frame, while Linear has ended.
    shot.m_bulletPrefab = nullptr;
    shot.Shot();
    game->Step();
    EXPECT_EQ(shot.shooting(), goesOn) << kind;
    shot.SetEnabled(false);
  }
}

TEST_F(PatternShotTest, ATimeBombBurstsAgainWhenItIsReused) {
  VolxPatternShot& layer = MakeShot("Linear", "m_bulletNum: 1, m_bulletSpeed: 0.1");
  layer.m_bulletPrefab = Template("bosses/bullets/time_bomb").Get<VolxBullet>();
  // The second life begins with FireVolley returning everything to the pool, so it shows whether
  // the bomb's timer and burst start afresh. In both lives the count has to go from 1 to 9 between
  // 1.5 and 1.8 s.
  for (int life = 0; life < 2; ++life) {
    FireVolley(layer);
    const Ref<VolxBullet> bomb = Bullets().at(0);
    game->Run(1.5F);
    EXPECT_EQ(Bullets().size(), 1U);
    game->Run(0.3F);
    EXPECT_EQ(Bullets().size(), 9U);
    game->Run(0.7F);
    EXPECT_FALSE(bomb->IsLive());
  }
}

TEST_F(PatternShotTest, AReflectedShotOutlivesItsCarrier) {
  VolxPatternShot& gun = MakeShot("Linear", "m_bulletNum: 1, m_bulletSpeed: 2");
  FireVolley(gun);
  game->Run(0.5F);
  // The shot is a child of the pooled bullet. Once reflected it must no longer depend on that
  // carrier, or ReleaseAll would take it away too. The gun's next volley must then have a shot in
  // its bullet again.
  const Ref<Object> shot = Bullets().at(0)->object().Child(0);
  const float height = shot->Position().y;
  shot->Get<BulletEnemy>().Reflect(1, {0, 1, 0}, Layers::Index("playerShot"));
  VolxBulletPool::ReleaseAll();
  game->Run(0.2F);
  EXPECT_TRUE(shot->IsActive());
  EXPECT_GT(shot->Position().y, height + 0.3F);
  FireVolley(gun);
  EXPECT_TRUE(Bullets().at(0)->object().InChildren<BulletEnemy>());
}

TEST_F(PatternShotTest, ABulletDefeatsTheShip) {
  SpareShip(false);
  // No target tag is set, so the lock-on has to find the ship by default.
  FireVolley(MakeShot("LinearLockOn", "m_bulletNum: 1, m_bulletSpeed: 6"));
  EXPECT_TRUE(game->RunUntil(GameManagerBehavior::IsGameOver, 2));
}

}  // namespace
}  // namespace ember
