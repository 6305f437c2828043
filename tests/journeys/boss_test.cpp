/*
 * Puts each boss alone into a small adventure scene and lets the pilot fight it, once unable to
 * die and once mortal, for 0, 1 and 2 saved stars. The first fight must end in a kill with the
 * boss firing throughout, and the second must last its full time. A last test builds the bosses
 * without a battle and gathers the patterns and shots of their guns.
 */
#include <set>

#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager.h"
#include "battle/player/player.h"
#include "enemies/bosses/emitter/base_shot.h"
#include "enemies/bosses/guns/boss_shot.h"
#include "enemies/bosses/guns/volley_patterns.h"
#include "enemies/move_enemy.h"
#include "enemies/shots/enemy_projectile.h"
#include "support/journey.h"

namespace ember {
namespace {

/// In the order of their unlock ids.
constexpr const char* kBosses[] = {"gatekeeper",  "rockjaw", "rimewing",  "hulk",       "blightbell",
                                   "dunestinger", "facet",   "stormcoil", "broodqueen", "forgemaster",
                                   "sunflare",    "nullmaw", "sovereign"};
constexpr int kFireLevel = 8;
/// A boss holds its fire for the length of a fake attack.
constexpr double kLongestSilence = 8;

class BossJourney : public Journey, public testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  // The first parameter is an index into kBosses, the second the stars that are saved for the
  // level.
  static int Boss() { return std::get<0>(GetParam()); }

  void MeetBoss(float strength, bool invulnerable) {
    // The scene is registered and the stars are saved before the start, which reads both. Doubled
    // braces come out of the formatting as single ones, so only the strength and the boss's name
    // are filled in; boss 1 gives "normal: [bosses/rockjaw]", which the two harder settings
    // repeat.
    Content::AddFile("scenes/Lair",
                     fmt::format("{{base: scenes/battle/adventure, with: {{number: 1, strength: {}, subtitle: Lair, "
                                 "normal: [bosses/{}], hard: <normal>, insane: <normal>}}, "
                                 "children: {{droppers: {{children: {{bestShip0: ~, bestShip1: ~}}}}}}}}",
                                 strength, kBosses[Boss()]));
    Prefs::SetInt(LevelManager::StarsKey(LevelManager::AdventureLevelIndex()), std::get<1>(GetParam()));
    game->Start("Lair", GameState::AdventureScene);
    game->SetPilot(true, invulnerable);
    ASSERT_TRUE(game->RunUntil([] { return FindWithTag("boss") != nullptr; }, 10));
  }
};

TEST_P(BossJourney, TheInvulnerablePilotKillsItAndItFiresToTheEnd) {
  MeetBoss(1, true);
  GameManagerBehavior& manager = *GameManagerBehavior::Instance;
  Player::instance->SetShipPower(kFireLevel);
  AwaitText(FindWithTag("boss")->Get<MoveEnemy>().enemyName);

  const double began = Time::now;
  // Starting the clock here makes a boss that never fires fail as well.
  double lastShot = began;
  uint64_t newest = 0;
  while (FindWithTag("boss")) {
    game->Run(0.5F);
    for (const Ref<EnemyProjectile>& shot : FindAllOfType<EnemyProjectile>()) {
      // Only a shot with a higher serial than any before counts as new, so old shots still in
      // flight do not hide a silence. With 12 as the newest, shot 11 changes nothing, while 13
      // becomes the newest and resets the clock.
      if (shot->Serial() > newest) std::tie(newest, lastShot) = std::pair{shot->Serial(), Time::now};
    }
    ASSERT_LT(Time::now - lastShot, kLongestSilence) << "it has stopped firing";
    ASSERT_LT(Time::now - began, 150) << "it cannot be killed";
  }
  RecordProperty("seconds", static_cast<int>(Time::now - began));
  // The win may follow the boss's disappearance by some seconds.
  EXPECT_TRUE(game->RunUntil([&] { return manager.playerWin; }, 10));
  EXPECT_EQ(Prefs::GetInt(fmt::format("UnlockBoss_{}", Boss())), 1);
  game->Run(2);
  EXPECT_FALSE(FindWithTag("heathboss") || FindOfType<EnemyProjectile>());
}

TEST_P(BossJourney, TheMortalPilotDodgesItsWholeRound) {
  MeetBoss(100, false);
  // Running out of time is the success here. A win would end the game too, so the boss gets a
  // strength of 100, not 1, to outlast the 35 seconds.
  EXPECT_FALSE(game->RunUntil(GameManagerBehavior::IsGameOver, 35)) << Time::now;
}

// Thirteen bosses with three star counts give 39 runs of each test, named from gatekeeper0 to
// sovereign2. GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(EachTier, BossJourney,
                         testing::Combine(testing::Range(0, int{std::size(kBosses)}), testing::Range(0, 3)),
                         [](const auto& info) {
                           return fmt::format("{}{}", kBosses[std::get<0>(info.param)], std::get<1>(info.param));
                         });

using BossContentTest = Journey;

TEST_F(BossContentTest, TheBossesUseEveryPatternAndShotKindAndEachShotHasASound) {
  game->Start("Level1", GameState::AdventureScene);
  game->Step(2);
  std::set<int> patterns;
  std::set<std::string_view> kinds;
  for (const char* name : kBosses) {
    Object& boss = Instantiate(Template(std::string("bosses/") + name));
    Object& guns = *boss.FindChild("guns");
    // The guns are switched on and given two steps before their parts are read.
    guns.SetActive(true);
    game->Step(2);
    const Object& tier = *guns.FindChild("tier0");
    tier.ForEachInChildren<BossShot>([&](const BossShot& shot) { patterns.insert(shot.valueStypeGun); }, true);
    for (const Ref<VolxBaseShot>& shot : tier.AllInChildren<VolxBaseShot>(true)) {
      kinds.insert(shot->Type().name);
      EXPECT_NE(shot->bulletSoundSample, "") << shot->object().Path();
    }
    DestroyImmediate(boss);
  }
  // Sets count a pattern or kind once, however many bosses share it.
  EXPECT_EQ(patterns.size(), size_t{kVolleyPatterns});
  EXPECT_EQ(kinds.size(), 17U + 9U);
}

}  // namespace
}  // namespace ember
