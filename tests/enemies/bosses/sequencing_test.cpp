/*
 * Checks the order and the timing in which boss guns take their turns. Helpers build a parent from
 * YAML whose children are the guns, and Watch steps the game while it notes which children are on,
 * giving a string of names and the moments in times. Global values such as the shot delay factor,
 * the defeat flag and the stars are set before the part they influence runs. The later tests look
 * at bullets, animator states or bound sounds in place of child names.
 */
#include "battle/game_skills.h"
#include "battle/game_state.h"
#include "battle/sound/fx_sound.h"
#include "economy/modes/boss_selector.h"
#include "emitter_test.h"
#include "enemies/bosses/emitter/shot_ctrl.h"
#include "enemies/bosses/guns/bullet_boss_control.h"
#include "engine/animation/animator.h"

namespace ember {
namespace {

class SequencingTest : public EmitterTest {
 protected:
  /// The names of the children that are on, each time that they change, and when.
  std::string Watch(const Object& parent, float seconds) {
    std::string seen;
    std::string before;
    const double began = Time::now;
    times.clear();
    for (; Time::now < began + seconds; game->Step()) {
      std::string now;
      for (const Object* child : parent.Children()) now += child->IsActive() ? child->Name() : "";
      // The previous value is replaced in each frame, even an empty one, so a child that goes off
      // and on again is written twice, while one that stays on is written once. Children that are
      // on together are joined, as in "cx".
      if (now == std::exchange(before, now) || now.empty()) continue;
      seen += (seen.empty() ? "" : " ") + now;
      times.push_back(static_cast<float>(Time::now - began));
    }
    return seen;
  }
  /// Children "a" to "c" and "x" that each end a volley at once.
  Object& MakeSequencer(const std::string& settings) {
    // The settings land inside the sequencer's own braces. The guns start off, so a child that is
    // seen on was switched on later, and a single bullet after 0.1 s keeps each turn short.
    return Make("BulletBossControl: {" + settings + R"(}
Animator: {clip: {length: 1}}
children:
  <item>:
    base: bosses/parts/gun
    repeat: [a, b, c, x]
    active: false
    VolxShotCtrl: {m_startOnEnableDelay: 0.1}
    VolxCircleShot: {m_bulletPrefab: bosses/bullets/orb, m_bulletNum: 1, m_bulletSpeed: 1})");
  }
  Object& MakeShotBoss(const std::string& settings) {
    return Make("Volx_ShotBoss: {" + settings + R"(, Shot_list_elements: [{shot_List: a, shot_list_delay: 1},
  {shot_List: b, shot_list_delay: 2}, {shot_List: c, shot_list_delay: 3}]}
children: {<item>: {repeat: [a, b, c], Volx_ShotList: {}}})");
  }

  // Seconds from the start of the latest Watch, one for each entry it wrote; the next call clears
  // them.
  std::vector<float> times;
};

TEST_F(SequencingTest, TheInstaKillGroupJoinsTheLastCountedLoopOnce) {
  const Object& guns = MakeSequencer(R"(isNewBossShot: true, shotDelay: 0.2, shotAnimator: .,
  LeftShotPoint: ., CenterShotPoint: ., RightShotPoint: .,
  LevelGroup: [{ShotContainerPrefab: a}, {ShotContainerPrefab: b}, {ShotContainerPrefab: c}],
  instaKillMoveEnable: true, HowManyLoopBeforeShoting: 2, instaKillMove: {ShotContainerPrefab: x})");
  // The x comes with c, the last gun of the second loop, because HowManyLoopBeforeShoting is 2,
  // and it is absent from the two loops after that.
  EXPECT_THAT(Watch(guns, 5), testing::StartsWith("a b c a b cx a b c a b c"));
}

TEST_F(SequencingTest, TurnsWaitOutADefeatAndGoOnAfterAContinue) {
  const Object& guns = MakeSequencer("Level: [a, b], shotDelay: 0.5");
  Manager().gameOver = true;
  // The turn that has begun runs out, but b does not follow within 2 s, four times the delay. Once
  // the flag is cleared, the order resumes at b and not at a.
  EXPECT_EQ(Watch(guns, 2), "a");
  Manager().gameOver = false;
  EXPECT_THAT(Watch(guns, 2), testing::StartsWith("b a b"));
}

TEST_F(SequencingTest, AContainerTakesTheTierOfTheStarsOrOfBossModeAndScalesItsPauseTwice) {
  // With a factor of 0.5, a pause that is scaled twice shrinks to a quarter: 1.2 becomes 0.6 and
  // then 0.3 s.
  gameSkills::Instance->actualBossShotDelay = 0.5F;
  bossSelector::actualBossDificulty = 1;
  using enum GameState;
  // In the adventure, -4 stars give the longest pause and 7 the shortest. BossGame follows
  // actualBossDificulty, so it gives 0.9 whatever the 3 stars say; EndlessScene heeds neither and
  // stays at 1.2.
  for (const auto& [state, stars, pause] : {std::tuple{AdventureScene, -4, 1.2F},
                                            {AdventureScene, 1, 0.9F},
                                            {AdventureScene, 7, 0.6F},
                                            {BossGame, 3, 0.9F},
                                            {EndlessScene, 3, 1.2F}}) {
    TrackingSceneController::Set(state, state);
    Prefs::SetInt(LevelManager::StarsKey(LevelManager::AdventureLevelIndex()), stars);
    Object& boss = Make("{base: bosses/gatekeeper, BoxCollider: ~}");
    boss.FindChild("guns")->SetActive(true);
    BulletBossControl& guns = *BulletBossControl::instance;
    guns.spawnedAll = true;
    const double began = Time::now;
    ASSERT_TRUE(game->RunUntil([&] { return guns.Level.at(1)->IsActive(); }, 1));
    EXPECT_NEAR(Time::now - began, pause / 4, 0.035) << NameOf(state) << stars;
    // The boss is removed at once, so that the next round reaches its own guns through the static
    // instance.
    DestroyImmediate(boss);
  }
}

TEST_F(SequencingTest, ShotListsFollowTheClockAndTheLastIsNeverDrawn) {
  EXPECT_EQ(Watch(MakeShotBoss("FirstShotDelay: 0.5"), 8), "a b c a b");
  // Each entry's delay is the wait after it: 0.5, then 1, 2 and 3 more, then 1 again. The next c
  // would come at 9.5, after the 8 s that are watched.
  EXPECT_THAT(times, AreNear({0.5, 1.5, 3.5, 6.5, 7.5}, 0.05F));
  EXPECT_EQ(Watch(MakeShotBoss("isLoop: false"), 8), "a b c");
  // The pattern has to match the whole string, so a single c in the 20 s would fail it.
  EXPECT_THAT(Watch(MakeShotBoss("shotMode: Random"), 20), testing::MatchesRegex("[ab]( [ab]){6,}"));
}

TEST_F(SequencingTest, AListAddsUpItsOffsetsAndStaysSilentOnceTheBattleIsOver) {
  gameSkills::Instance->actualBossShotDelay = 2;
  Object& list = Make(R"(
Volx_ShotList:
  shotList: [{shotType: a, shot_list_delay_offset: 0.25}, {shotType: b, shot_list_delay_offset: 0.5}]
children:
  <item>: {base: bosses/parts/gun, repeat: [a, b], VolxCircleShot: {m_bulletPrefab: bosses/bullets/orb, m_bulletNum: 1, m_bulletSpeed: 0.1}})");
  // Each offset counts from the entry before, and the factor doubles them: a fires at 0.5 s and b
  // at (0.25 + 0.5) * 2 = 1.5 s. The checks at 0.4, 0.6, 1.4 and 1.6 s lie on either side of both
  // shots. Bullets at speed 0.1 hardly move, so they are still there to be counted.
  for (const auto& [seconds, bullets] : {std::pair{0.4F, 0U}, {0.2F, 1U}, {0.8F, 1U}, {0.2F, 2U}}) {
    game->Run(seconds);
    EXPECT_EQ(Bullets().size(), bullets);
  }
  Manager().gameOver = true;
  // Switching the list off and on would start it over; with the battle lost, the count must stay
  // at 2.
  list.SetActive(false);
  list.SetActive(true);
  game->Run(2);
  EXPECT_EQ(Bullets().size(), 2U);
}

TEST_F(SequencingTest, ARandomControllerUsesEachEntryOnceARound) {
  Make(R"(
VolxShotCtrl: {m_startOnEnable: true, m_atRandom: true, m_shotList: [{m_shotObj: s1, m_afterDelay: 0.1},
               {m_shotObj: s2, m_afterDelay: 0.1}, {m_shotObj: s3, m_afterDelay: 0.1}]}
children:
  s<number>: {repeat: 3, VolxLinearShot: {m_bulletPrefab: bosses/bullets/orb, m_bulletNum: 1, m_bulletSpeed: <number>}})");
  game->Run(0.8F);
  // Each gun's bullet speed equals its number, so the speeds tell which entries fired: one of
  // each, in an order left to chance.
  EXPECT_THAT(OfBullets(&BulletFlight::speed), testing::UnorderedElementsAre(1, 2, 3));
}

TEST_F(SequencingTest, TimedMessagesDriveTheAnimationUnlessTheShotGoesOffFirst) {
  Object& boss = Make(R"(
bossAnimController: {bossAnimator: .}
Animator: {states: {idle: {on: {shot2: firing}}, firing: {on: {animationExit: idle}}}}
Volx_ShotList: {manualTimer: true, OnEnable_StartFireAnim: true, startShotTime: 0.3, endShotTime: 0.6,
                shot_Event_Name: fireShot2}
children: {shot: {VolxCircleShot: {m_bulletPrefab: bosses/bullets/orb, m_bulletSpeed: 1}}})");
  // The checks at 0.25, 0.5 and 0.75 s lie around the start message at 0.3 and the end message at
  // 0.6.
  for (const char* state : {"idle", "firing", "idle"}) {
    game->Run(0.25F);
    EXPECT_EQ(boss.Get<Animator>().StateName(), state);
  }
  // Switching the shot on starts the timing again, and switching it off must cancel it. After 0.45
  // s a message that was left over would show as "firing".
  for (const bool on : {false, true, false}) boss.Child(0).SetActive(on);
  game->Run(0.45F);
  EXPECT_EQ(boss.Get<Animator>().StateName(), "idle");
}

TEST_F(SequencingTest, OnlySoundRecordsInTheirPlaceAreBound) {
  // The first record names source 1 and stands in place 1, so the first shot gets it. The second
  // names source 3 but stands in place 2, so neither the second nor the third shot gets a sound.
  FXSound::THIS->bossSFXGroup.push_back({.bossId = 40,
                                         .IdData = {{.bulletSoundSample = "RingBullet", .shotSourceId = 1},
                                                    {.bulletSoundSample = "HeavyBullet", .shotSourceId = 3}}});
  const Object& boss = Make(R"(
BossID: {BossId: 40, INIT: true}
children: {s: {repeat: 3, VolxCircleShot: {m_bulletPrefab: bosses/bullets/orb, m_bulletSpeed: 1}}})");
  game->Step();
  std::vector<std::string> samples;
  for (const Object* shot : boss.Children()) samples.push_back(shot->Get<VolxBaseShot>().bulletSoundSample);
  EXPECT_THAT(samples, testing::ElementsAre("RingBullet", "", ""));
}

}  // namespace
}  // namespace ember
