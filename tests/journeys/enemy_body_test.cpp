/*
 * Lets one falling enemy meet an idle ship and checks what becomes of both. Awaiting the enemy
 * writes the level's content and starts the battle, so preferences that shape the launch are set
 * before it and changes to the ship are made after it. Each test then waits until the enemy has
 * died or sunk past the ship, and reads score, lives and position.
 */
#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager.h"
#include "battle/player/player.h"
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "support/journey.h"

namespace ember {
namespace {

/// A level whose only wave is one armoured enemy that falls onto the idle ship, and is all that can hurt it.
class EnemyBodyJourney : public Journey {
 protected:
  static constexpr int kHealth = 501;

  MoveEnemy& AwaitEnemy() {
    Content::AddFile("waves/ramming", fmt::format(R"({{base: waves/parts/wave,
        ChickenControl: {{willSpawnBullet: false}}, children: {{one: {{SpawnChicken: {{
        squad: {{enemies: enemies/bulwark, path: fall, count: 1}}, HeathChicken: {}, lastSpawnChicken: true}}}}}}}})",
                                                  kHealth));
    Content::AddFile("scenes/Ramming", R"({base: scenes/battle/adventure, with: {number: 1, strength: 1, subtitle: x,
        normal: [ramming], hard: <normal>, insane: <normal>}})");
    game->Start("Ramming", GameState::AdventureScene);
    game->RunUntil([] { return CountWithTag("enemy") > 0; }, 10);
    return *MoveEnemy::AllEnemies->at(0);
  }
  void AwaitPassing(const MoveEnemy& enemy) {
    // Read once before the wait, because a defeated ship no longer has a position to ask for.
    const float belowShip = Player::instance->object().Position().y - 1;
    // Death ends the wait as well as passing, so the caller has to check which of the two
    // happened.
    game->RunUntil([&] { return !enemy.IsLive() || enemy.Position().y < belowShip; }, 5);
  }
};

TEST_F(EnemyBodyJourney, ItDefeatsTheShip) {
  const MoveEnemy& enemy = AwaitEnemy();
  AwaitPassing(enemy);
  EXPECT_TRUE(GameManagerBehavior::IsGameOver());
  EXPECT_FALSE(Driver::ShipPosition());
  EXPECT_EQ(GameManagerBehavior::Instance->Score(), 0);
}

TEST_F(EnemyBodyJourney, TheExtraLifeAbsorbsIt) {
  const MoveEnemy& enemy = AwaitEnemy();
  Player::instance->saveZone = true;
  AwaitPassing(enemy);
  EXPECT_FALSE(enemy.IsLive());
  EXPECT_FALSE(Player::instance->saveZone);
  EXPECT_EQ(Prefs::GetInt("SaveLife", -1), 0);
  EXPECT_TRUE(Driver::ShipPosition());
}

TEST_F(EnemyBodyJourney, ItHasItsTiersHealthPassesInGodModeAndScoresOnce) {
  Prefs::SetInt("godMode", 1);
  Prefs::SetInt(LevelManager::StarsKey(0), 1);
  MoveEnemy& enemy = AwaitEnemy();
  // With a factor of 1 the next check would also pass on unscaled health.
  ASSERT_GT(*RandomBulletEnemy::actualEnemyHealthMultyply, 1);
  // The odd base lets a fraction show: a factor of 1.5 gives 751.5, expected as 751.
  EXPECT_EQ(enemy.Heath, std::floor(kHealth * *RandomBulletEnemy::actualEnemyHealthMultyply));
  AwaitPassing(enemy);
  ASSERT_TRUE(enemy.IsLive());
  EXPECT_TRUE(Driver::ShipPosition());
  enemy.Damage(enemy.Heath, false);
  EXPECT_EQ(GameManagerBehavior::Instance->Score(), enemy.scoreBonus);
}

}  // namespace
}  // namespace ember
