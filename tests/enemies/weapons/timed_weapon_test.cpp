/*
 * Measures when enemy weapons act, against two clocks: the wave's start and the end of its
 * spawning. Mount starts a battle, places the weapon and stamps the wave's start; Appearances then
 * steps frame by frame, reports the end of spawning after a second and notes when products turn
 * up. The other tests do without Appearances and send that report themselves where they need it.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "support/ship_test.h"

namespace ember {
namespace {

using Times = std::vector<float>;

class TimedWeaponTest : public ShipTest {
 protected:
  /// Mounts a weapon beside the ship's line of fire as a wave begins whose spawning ends a second later.
  void Mount(const std::string& yaml) {
    Launch();
    game->Run(2);  // The first banner stamps the clock as it goes.
    game->SetPilot(false, true);
    // The weapon's YAML becomes a template under a fixed name, which is also the name its object
    // is later found by.
    Content::AddFile("templates/mounted", yaml);
    Instantiate(Template("mounted"), Vec3{2, 3, 0});
    // Taken from the real clock, which runs on while Time::scale is 0. Weapons with isGlobalTimer
    // count from here.
    GameManagerBehavior::waweStartTime = static_cast<float>(Time::realNow);
  }

  /// The times at which a new object of that name was first heard.
  Times Appearances(const std::string& name, float seconds) {
    // Looks for products through their AudioSource, so one without that component would go
    // unnoticed.
    Times times;
    uint64_t newest = 0;
    for (int frame = 1; frame <= static_cast<int>(seconds * Time::kFramesPerSecond); ++frame) {
      // Frame 60, one second in. A weapon without the global timer starts counting here:
      // bombStartTime 0.5 gives its first bomb at 1.5 s.
      if (frame == Time::kFramesPerSecond) LevelManagerBase::BaseInstance->OnSpawnFinished();
      game->Step();
      for (const Ref<AudioSource>& part : FindAllOfType<AudioSource>()) {
        // Serials grow with each new object, so one that was noted stays out in later frames while
        // it lives.
        if (part->object().Name() != name || part->object().Serial() <= newest) continue;
        newest = part->object().Serial();
        times.push_back(static_cast<float>(frame) * Time::kFrameSeconds);
      }
    }
    return times;
  }
};

TEST_F(TimedWeaponTest, EachKeepsItsSchedule) {
  // Global bombs fall at 0.5 + 3n s: 0.5, 3.5, 6.5. The global laser also starts at 0.5 s, but its
  // beam comes at 2.5 s, after 2 s of warning.
  const struct {
    const char* weapon;
    const char* product;
    Times times;
  } cases[] = {
      {"{base: enemy_weapons/laser, enemyLaser: {isGlobalTimer: true, laserStartTime: 0.5, laserRepeat: 2}}",
       "laser_beam",
       {2.5F, 6.6F}},
      {"{base: enemy_weapons/laser, enemyLaser: {laserStartTime: 0.5, laserRepeat: 1}}", "laser_warning", {1.5F, 5.6F}},
      {"{base: enemy_weapons/bomb_dropper, enemyBomb: {isGlobalTimer: true, bombStartTime: 0.5, bombRepeat: 3}}",
       "bomb",
       {0.5F, 3.5F, 6.5F}},
      {"{base: enemy_weapons/bomb_dropper, enemyBomb: {bombStartTime: 0.5, bombRepeat: 3}}", "bomb", {1.5F, 5.6F}},
      {"base: enemy_weapons/planted_bomb", "bomb", {1.9F}},
      {"base: enemy_weapons/parting_bomb", "bomb", {0}},
      {"enemyBullet: {bulletPrefab: enemy_shots/sounding/orb, firstDelay: 1, bulletsPerCycle: 2}",
       "orb",
       {2, 2.25F, 5.5F, 5.75F}},
      {"enemyFollowBullet: {bulletPrefab: enemy_shots/missile, isGlobalTimer: true, bulletsPerCycle: 1}",
       "missile",
       {3, 6.25F}},
  };
  for (const auto& [weapon, product, times] : cases) {
    Reopen();
    Mount(weapon);
    // The tolerance of 0.12 s is about seven frames. Pointwise also demands equal lengths, so an
    // extra or absent product fails.
    EXPECT_THAT(Appearances(product, 7), testing::Pointwise(testing::FloatNear(0.12F), times)) << weapon;
  }
}

TEST_F(TimedWeaponTest, AGlobalBomberMakesOneOverdueDropAfterAPauseAndKeepsInStep) {
  Mount("{base: enemy_weapons/bomb_dropper, enemyBomb: {isGlobalTimer: true, bombStartTime: 0.5, bombRepeat: 1}}");
  // Counts the bombs now in the scene, not the drops made, so it relies on earlier bombs lasting
  // through the test.
  const auto bombs = [] {
    return std::ranges::count_if(FindAllOfType<AudioSource>(),
                                 [](const auto& s) { return s->object().Name() == "bomb"; });
  };
  game->Run(1);
  ASSERT_EQ(bombs(), 1);
  // Stops game time but not the wave's clock, which makes the drops due from 1.5 to 6.5 s overdue.
  Time::scale = 0;
  game->Run(6);
  Time::scale = 1;
  // The wave's clock stands at 7 s: the drops due from 1.5 s on make one, and the next comes at 7.5 s.
  game->Run(0.4F);
  EXPECT_EQ(bombs(), 2);
  game->Run(0.2F);
  EXPECT_EQ(bombs(), 3);
}

TEST_F(TimedWeaponTest, AnAimedLaserBurnsWhereItWarnedAndOnlyAfterTheWarning) {
  Mount("base: enemy_weapons/aimed_laser");
  game->SetPilot(false, false);
  LevelManagerBase::BaseInstance->OnSpawnFinished();
  ASSERT_TRUE(game->RunUntil([] { return FindWithTag("warning"); }, 2));
  // The warning lasts 2 s: at 1.9 s the ship must still be whole, and at 2.1 s it must have been
  // hit.
  game->Run(1.9F);
  EXPECT_FALSE(Manager().gameOver);
  game->Run(0.2F);
  EXPECT_TRUE(Manager().gameOver);
}

TEST_F(TimedWeaponTest, AShieldWaitsForTheFormationAndFallsInTime) {
  Mount("{base: enemy_weapons/shield, enemyShield: {shieldTimer: 2}}");
  game->Run(1);
  // A second has passed without a shield, because the end of spawning has not been reported yet.
  EXPECT_FALSE(FindWithTag("enemyShield"));
  LevelManagerBase::BaseInstance->OnSpawnFinished();
  ASSERT_TRUE(game->RunUntil([] { return FindWithTag("enemyShield"); }, 0.5F));
  game->Run(1.9F);
  EXPECT_TRUE(FindWithTag("enemyShield"));
  // Brings the time to 2.15 s, just past the shieldTimer of 2.
  game->Run(0.25F);
  EXPECT_FALSE(FindWithTag("enemyShield"));
}

TEST_F(TimedWeaponTest, AShieldKeepsItsScheduleThroughAKamikazesBlinking) {
  Mount("{base: enemy_weapons/shield, enemyShield: {shieldTimer: 1, shieldRepeat: 1}}");
  LevelManagerBase::BaseInstance->OnSpawnFinished();
  ASSERT_TRUE(game->RunUntil([] { return FindWithTag("enemyShield"); }, 0.5F));
  Object& shield = *Find("mounted");
  shield.SetActive(false);
  // Five frames are about 0.08 s, which fits in the 0.2 s that each limit below allows beyond its
  // 1 s.
  game->Step(5);
  shield.SetActive(true);
  EXPECT_TRUE(game->RunUntil([] { return !FindWithTag("enemyShield"); }, 1.2F));
  EXPECT_TRUE(game->RunUntil([] { return FindWithTag("enemyShield"); }, 1.2F));
}

}  // namespace
}  // namespace ember
