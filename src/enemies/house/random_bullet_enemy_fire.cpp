// How the house fires for its formation, and for the dying.

#include "battle/game_manager_behavior.h"
#include "battle/game_state.h"
#include "battle/levels/level_manager_base.h"
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/weapons/enemy_bomb.h"
#include "engine/core.h"
#include "engine/render/renderer.h"

namespace ember {
namespace {

// An enemy without a renderer counts as off screen, so Fire drops its straight shot.
bool IsOnScreen(const Object& enemy) {
  const Renderer* renderer = enemy.TryGet<Renderer>();
  return renderer && renderer->IsVisible();
}

}  // namespace

// A component that finds no instance registers itself and does nothing more that frame. One that
// finds another registered stays idle, so a single house fires at a time.
void RandomBulletEnemy::OnFrame() {
  if (!instance) {
    instance = this;
    return;
  }
  if (instance != this) return;
  if (shot_after_last_enemy) isShoot = LevelManagerBase::Is(&LevelManagerBase::SpawnFinished);
  if (!MayFire()) return;
  // Time is added only in frames that pass MayFire, so a ban on firing holds the timer where it is
  // instead of resetting it.
  timecount += Time::delta;
  // The child count must exceed cnt, or PickEnemy would have no valid index: with cnt 2 it takes
  // three children. A due timer is not reset while there are too few, so the volley goes out as
  // soon as there are enough.
  if (timecount < timeSpawnBullet || object().ChildCount() <= cnt) return;

  timecount = 0;
  if (const ShotKind kind = RollShotKind(shots); kind != ShotKind::None) {
    if (Object& shooter = PickEnemy(); shooter.IsActive()) Fire(kind, shooter);
  }
  // The giver is picked anew, so it need not be the shooter, and a gift can fall when no shot was
  // rolled.
  if (const Object& giver = PickEnemy(); giver.IsActive()) RandonItem(giver.Position());
}

bool RandomBulletEnemy::MayFire() const {
  // A house marked isEnemyContainer also has to wait for isComplett.
  if (!isShoot || (isEnemyContainer && !isComplett)) return false;
  // In the BossGame state neither begin nor the game-over flag is looked at.
  return TrackingSceneController::State() == GameState::BossGame || (begin && !GameManagerBehavior::IsGameOver());
}

// The fraction is cut off and the least roll is 1, so under the strict comparison in RollShotKind
// a rate of 0 or 1 never wins.
int RandomBulletEnemy::RollPercent() { return numberRandom = static_cast<int>(Random::Float(1, 100)); }

// Each kind gets a fresh roll, tried only if the earlier ones failed, so the order matters. With
// the first two rates at 21, Straight wins about 20% of the time and Burst about 20% of the
// remaining 80%, that is 16%.
RandomBulletEnemy::ShotKind RandomBulletEnemy::RollShotKind(const ShotSet& set) {
  if (RollPercent() < set.rateSpawn) return ShotKind::Straight;
  if (RollPercent() < set.rateSquare) return ShotKind::Burst;
  if (RollPercent() < set.rateFolowing) return ShotKind::Homing;
  if (RollPercent() < set.rate_bomb) return ShotKind::Bomb;
  return ShotKind::None;
}

/// The youngest enemy is picked only when it is alone.
Object& RandomBulletEnemy::PickEnemy() {
  // The index is kept because Fire prints it in its log lines.
  numberGetChild = Random::Int(cnt, object().ChildCount() - 1);
  return object().Child(numberGetChild);
}

// A shooter exactly at the origin counts as not yet placed: Straight and Burst then only write a
// log line, while Homing and Bomb go ahead.
void RandomBulletEnemy::Fire(ShotKind kind, Object& shooter) {
  const Vec3 position = shooter.Position();
  const bool isPlaced = position != Vec3{};
  switch (kind) {
    case ShotKind::Straight:
      if (!IsOnScreen(shooter)) return;
      if (isPlaced) return InstantiateBullet(position);
      return EMBER_LOG_DEBUG("Normal ZERO! numberGetChild:{} Name: {}", numberGetChild, object().Name());
    case ShotKind::Burst:
      if (isPlaced) return InstantiateBullet_Box(position);
      return EMBER_LOG_DEBUG("SQUARE ZERO! numberGetChild:{} Name: {}", numberGetChild, object().Name());
    case ShotKind::Homing:
      InstantiateBullet_Folowing(position);
      return EMBER_LOG_DEBUG("***FOLOW bullet {}  {}", object().ChildCount(), numberGetChild);
    case ShotKind::Bomb:
      EMBER_LOG_DEBUG("Default Bomb!");
      // PlantBomb makes the bomb a child of the shooter, so this search keeps an enemy from
      // carrying two.
      if (shooter.InChildren<enemyBomb>()) return;
      shots.PlantBomb(position, &shooter);
      return EMBER_LOG_DEBUG("***Bomb {}  {}", object().ChildCount(), numberGetChild);
    case ShotKind::None: return;
  }
}

// The result tells whether a kind was rolled, not whether something appeared: a Straight roll at
// the origin leaves nothing and still returns true.
bool RandomBulletEnemy::LeaveDeathShot(Vec3 position) {
  const ShotKind kind = RollShotKind(shots_die);
  const bool isPlaced = position != Vec3{};
  if (kind == ShotKind::Straight && isPlaced) {
    InstantiateBullet_die(position);
    EMBER_LOG_DEBUG("Drop Bullet_Die: {}", shots_die.rateSpawn);
  } else if (kind == ShotKind::Burst && isPlaced) {
    InstantiateBullet_Box_die(position);
    EMBER_LOG_DEBUG("Drop BOX Bullet_Die: {}", shots_die.rateSquare);
  } else if (kind == ShotKind::Homing && isPlaced) {
    InstantiateBullet_Folowing_die(position);
  } else if (kind == ShotKind::Bomb) {
    EMBER_LOG_DEBUG("DIE Bomb!({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
    // With no carrier the bomb gets no parent, so it does not depend on the enemy that dies.
    shots_die.PlantBomb(position, nullptr);
  }
  return kind != ShotKind::None;
}

}  // namespace ember
