/*
 * Fires a boss's turn of volleys. OnFrame keeps the pace, Shoot picks the salvos of the chosen
 * pattern, and Fire turns each into bullets according to its kind. countBullet ties these
 * together: it holds fire at totalBullet, selects the opening points and can raise the speed.
 * EndTurn tells the sequencer and sets the count back to zero.
 */
#include "enemies/bosses/guns/boss_shot.h"

#include "battle/game_skills.h"
#include "enemies/bosses/guns/bullet_boss_control.h"
#include "enemies/bosses/guns/stand_in_ship.h"
#include "enemies/bosses/guns/volley_patterns.h"
#include "enemies/move_enemy.h"
#include "enemies/shots/enemy_projectile.h"
#include "engine/core.h"

namespace ember {
namespace {

/// A target point lies this many times as far out as its pattern says, and a gun's height counts so many times over.
constexpr float kReach = 2;
constexpr float kGunHeightWeight = 2.5F;

Vec2 Stretched(const Salvo& salvo, Vec2 point) { return {point.x, point.y * salvo.stretch}; }

}  // namespace

REGISTER_COMPONENT(BossShot);

void BossShot::Describe(Schema<BossShot>& schema) {
  schema.Required("valueStypeGun", &BossShot::valueStypeGun, Between(1, kVolleyPatterns))
      .Required("totalBullet", &BossShot::totalBullet, Positive)
      .Required("fireRate", &BossShot::fireRate, Positive)
      .Required("speedBullet", &BossShot::speedBullet, Positive)
      .Required("bulletBossControl", &BossShot::bulletBossControl)
      .Required("Boss", &BossShot::Boss)
      .Field("bulletPrefab", &BossShot::bulletPrefab)
      .Field("bulletPositionOffset", &BossShot::bulletPositionOffset)
      .Field("folowingBulletPrefab", &BossShot::folowingBulletPrefab)
      .Field("folowingBulletTurn", &BossShot::folowingBulletTurn, NonNegative)
      .Field("folowingBulleTimeDie", &BossShot::folowingBulleTimeDie, Positive)
      .Check(&BossShot::CheckShots);
}

std::string BossShot::CheckShots() const {
  // Relies on each allowed pattern number having a row in Salvos(). The first matching row decides
  // which prefab is needed.
  const bool homes = std::ranges::find(Salvos(), valueStypeGun, &Salvo::pattern)->kind == Salvo::Kind::Homing;
  if (homes) return folowingBulletPrefab ? "" : "this pattern needs folowingBulletPrefab";
  return bulletPrefab ? "" : "this pattern needs bulletPrefab";
}

void BossShot::OnStart() {
  speedBullet *= gameSkills::Factor(&gameSkills::actualBossBulletSpeed);
  EMBER_LOG_DEBUG("### Boss Bullet Speed:{}", speedBullet);
  lastShotTime = 0;
  if (MakeStandInShip()) EMBER_LOG_DEBUG("****Error created Player Obeject******");
}

void BossShot::OnFrame() {
  // Taken each frame, even when no volley is due, because a running Sweep fires from it between
  // volleys.
  startPosition = object().Position();
  // The count stays at totalBullet only while a last Sweep is running; other kinds reset it within
  // Shoot.
  if (!*MoveEnemy::isEnemyActive || Time::now - lastShotTime <= fireRate || countBullet >= totalBullet) return;
  Shoot();
  lastShotTime = Time::now;
}

void BossShot::Shoot() {
  const Object* ship = Find("Player");
  if (!ship) return;
  const Salvo* last = nullptr;
  // All salvos of the pattern go off together and count as one volley.
  for (const Salvo& salvo : Salvos()) {
    if (salvo.pattern != valueStypeGun) continue;
    Fire(salvo, ship->Position() - Boss->Position());
    last = &salvo;
  }
  // Counted after firing, so Fire sees 0 in the first volley. A Sweep is still firing at this
  // point and ends the turn itself.
  if (last && ++countBullet >= totalBullet && last->kind != Salvo::Kind::Sweep) EndTurn();
}

void BossShot::Fire(const Salvo& salvo, Vec2 toShip) {
  switch (salvo.kind) {
    case Salvo::Kind::Fan:
    case Salvo::Kind::Unhurried: {
      const auto points = countBullet == 0 && !salvo.firstPoints.empty() ? salvo.firstPoints : salvo.points;
      for (size_t i = 0; i < points.size(); ++i)
        FireStraight(GunOf(salvo), Stretched(salvo, points[i]), SpeedOf(salvo, i));
      break;
    }
    case Salvo::Kind::AtShip:
      // The reach is applied here and again in FireStraight. With the boss at x 0, no offset, the
      // gun at 1 and the ship at 3, the point is 4 and the bullet's end 2 * (1 + 4) = 10.
      FireStraight(GunOf(salvo), kReach * (toShip + Vec2{-salvo.gun.x, salvo.lead}), speedBullet);
      break;
    // The way to the ship is passed as the gun, so its height is weighted: a ship 4 below counts
    // as 10 below, before the reach.
    case Salvo::Kind::Steep: FireStraight(toShip, {}, speedBullet); break;
    case Salvo::Kind::Homing:
      Spawn(*folowingBulletPrefab, startPosition, 0)
          .Get<BulletDuoiPlayer>()
          .Initialize(speedBullet, folowingBulletTurn, folowingBulleTimeDie);
      break;
    // The routine holds this pointer across its waits, so the salvo has to outlive it.
    case Salvo::Kind::Sweep: Run(Sweep(&salvo)); break;
  }
}

Vec2 BossShot::GunOf(const Salvo& salvo) const {
  return salvo.gun + Vec2{0, salvo.risesWithBoss ? Boss->Position().y : 0};
}

float BossShot::SpeedOf(const Salvo& salvo, size_t point) const {
  if (salvo.kind == Salvo::Kind::Unhurried) return bulletPrefab->speed;
  if (salvo.gain == Salvo::Gain::None) return speedBullet;
  const float gain = salvo.gains.empty() ? 1 : salvo.gains[point];
  // From a speed of 5 with a gain of 1, PerVolley gives 5, 6, 7 over the volleys. Otherwise the
  // gain is a share of the speed, so 0.5 gives 7.5. A list of gains needs an entry for each point
  // fired.
  return speedBullet + gain * (salvo.gain == Salvo::Gain::PerVolley ? static_cast<float>(countBullet) : speedBullet);
}

void BossShot::FireStraight(Vec2 gun, Vec2 point, float speed) {
  const Vec2 origin = Vec2(Boss->Position()) + bulletPositionOffset;
  endPosition = WithZ(kReach * (origin + Vec2{gun.x, gun.y * kGunHeightWeight} + point));
  BulletEnemy::Fire(bulletPrefab->object(), startPosition, endPosition, speed);
}

Routine BossShot::Sweep(const Salvo* salvo) {
  // Worked out once, so a boss that moves during the sweep shifts the origin but not the gun's
  // height.
  const Vec2 gun = GunOf(*salvo);
  for (const Vec2 point : salvo->points) {
    // Here lead is a wait in seconds, also before the first point: four points at 0.2 end after
    // 0.8 seconds.
    co_await Seconds(salvo->lead);
    FireStraight(gun, Stretched(*salvo, point), speedBullet);
  }
  EndTurn();
}

void BossShot::EndTurn() {
  bulletBossControl->Get<BulletBossControl>().spawnedAll = true;
  // If this gun is left on, its next turn begins as soon as fireRate allows.
  countBullet = 0;
}

}  // namespace ember
