/*
 * Flies a player's bullet towards its target and decides what a touch does to an enemy, a boss or
 * an enemy shield. Initialize supplies the end points and damage, OnStart turns them into a fixed
 * direction, and each physics step then accelerates, moves and bounds the bullet. A contact leads
 * to one of three results: a spawned bomb, an area blast or a direct strike. A direct strike on a
 * boss also updates the health bar and, on a kill, handles score, effects and removal.
 */
#include "arsenal/shots/bullet_behavior.h"

#include "arsenal/shots/area_damage.h"
#include "arsenal/shots/targets.h"
#include "battle/game_manager_behavior.h"
#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "enemies/bosses/health_bar.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"

namespace ember {
namespace {

constexpr float kTopEdge = 8.1F;
constexpr float kSideEdge = 3.4F;
constexpr float kBlockedSeconds = 0.01F;
constexpr float kSpawnerSeconds = 0.1F;
constexpr float kBurnDrop = 0.25F;
constexpr float kDeathLockSeconds = 1;

}  // namespace

REGISTER_COMPONENT(BulletBehavior);

void BulletBehavior::Describe(Schema<BulletBehavior>& schema) {
  schema.Field("body", &BulletBehavior::body)
      .Field("enableDirection", &BulletBehavior::enableDirection)
      .Field("rotatedObject", &BulletBehavior::rotatedObject)
      .Field("is_Laser", &BulletBehavior::is_Laser)
      .Field("movedLaser", &BulletBehavior::movedLaser)
      .Field("isEmitedStart", &BulletBehavior::isEmitedStart)
      .Field("isInstantiateBomb", &BulletBehavior::isInstantiateBomb)
      .Field("isBomb", &BulletBehavior::isBomb)
      .Field("isBoomerang", &BulletBehavior::isBoomerang)
      .Field("penetrate", &BulletBehavior::penetrate)
      .Field("speed", &BulletBehavior::speed)
      .Field("acceleration", &BulletBehavior::acceleration)
      .Field("damage", &BulletBehavior::damage)
      .Field("bossDamage", &BulletBehavior::bossDamage)
      .Field("startPosition", &BulletBehavior::startPosition)
      .Field("targetPosition", &BulletBehavior::targetPosition)
      .Field("BossDie_EF", &BulletBehavior::BossDie_EF)
      .Field("laserBurn", &BulletBehavior::laserBurn)
      .Field("bombBullet", &BulletBehavior::bombBullet)
      .Action("DieTimer", &BulletBehavior::DieTimer);
}

void BulletBehavior::OnCreate() {
  if (!body) body = TryGet<Body>();
}

void BulletBehavior::Initialize(Vec3 start, Vec3 target, float enemyDamage, float damageToBoss, float unitsPerSecond) {
  object().SetPosition(start);
  startPosition = start;
  targetPosition = target;
  damage = enemyDamage;
  bossDamage = damageToBoss;
  speed = unitsPerSecond;
}

void BulletBehavior::OnStart() {
  if (isEmitedStart) startPosition = WithZ(object().Position());
  // Taken once, so later changes to targetPosition turn `rotatedObject` but do not bend the
  // flight.
  direction = Normalized(Vec2(targetPosition - startPosition));
  gameManager = GameManagerBehavior::Instance;
}

void BulletBehavior::OnPhysicsStep() {
  // A bullet at speed 0 also skips the edge test below, so it stays until something else removes
  // it.
  if (speed == 0 || (isBoomerang && !is_Laser)) return;
  Object& bullet = object();
  if (!is_Laser && !isEmitedStart) {
    d_Time += Time::delta;
    // Time and speed both feed the gain, so it compounds. From speed 5 with acceleration 1, steps
    // of 0.02 seconds and a StepShare of 1, speed goes to 5.1 and then 5.304.
    speed += speed * d_Time * acceleration * Time::StepShare();
  }
  if (is_Laser || !isEmitedStart) bullet.Move(direction * (Time::delta * speed));
  const Vec2 position(bullet.Position());
  // The target counts only on an exact match; a bullet that steps across it flies on towards an
  // edge.
  if (position.y > kTopEdge || std::abs(position.x) > kSideEdge || position == Vec2(targetPosition)) {
    Recycle(bullet);
  } else if (enableDirection && rotatedObject) {
    rotatedObject->SetAngle(HeadingOf(targetPosition - rotatedObject->Position()));
  }
}

bool BulletBehavior::IsBattleOn() const { return gameManager && !gameManager->gameOver; }

void BulletBehavior::OnContactEnter(Collider& other) {
  const Object& touched = other.object();
  // Checked before the enemy and battle tests, so a shield stops bullets even when the battle is
  // over.
  if (touched.HasTag("enemyShield")) {
    RemoveAfter(kBlockedSeconds);
    return;
  }
  MoveEnemy* enemy = touched.TryGet<MoveEnemy>();
  if (!enemy || !IsBattleOn() || !IsTaggedFoe(touched)) return;
  if (isInstantiateBomb) {
    Instantiate(*bombBullet, object().Position(), object().Angle());
    RemoveAfter(kSpawnerSeconds);
  } else if (isBomb) {
    // A penetrating bomb ignores the touch and needs another trigger, such as the distance given
    // to its AreaDamage.
    if (!penetrate) Get<AreaDamage>().Explode();
  } else {
    Strike(*enemy, IsTaggedBoss(touched));
  }
}

void BulletBehavior::Strike(MoveEnemy& enemy, bool isBoss) {
  if (is_Laser) ShowBurn(enemy.Position());
  enemy.Damage(isBoss ? bossDamage : damage, !isBoss);
  // The battle state is asked again because the damage just dealt may have changed it.
  if (isBoss && IsBattleOn()) SettleBossHit(enemy);
  if (isBoss || !penetrate) Recycle(object());
}

void BulletBehavior::ShowBurn(Vec3 enemyPosition) {
  Vec3 point = enemyPosition;
  if (!movedLaser && Player::instance) {
    // Keeps the burn in the ship's column at the enemy's height: ship (1, -4) and enemy (2, 3)
    // give (1, 3), with the effect drawn at (1, 2.75).
    point = Player::instance->object().Position();
    point.y = enemyPosition.y;
  }
  collidPos = point;
  if (laserBurn) Spawn(*laserBurn, point - Vec3(0, kBurnDrop, 0), 0);
}

void BulletBehavior::SettleBossHit(MoveEnemy& boss) {
  const Ref<HealthBar> bar = HealthBar::instance;
  if (bar) bar->currentHealth -= damage;
  // Hits that leave the boss alive end here, with only the bar changed.
  if (boss.Heath >= kLeastHealth) return;
  boss.ScoreAdd();
  Recycle(boss.object());
  // Sets the flag and reads its old value in one go, so another kill by this bullet within the
  // second adds no second effect. The name passed to CallLater must match the action registered in
  // Describe, which clears the flag.
  if (!std::exchange(dieTimer, true)) {
    if (BossDie_EF) Spawn(*BossDie_EF, boss.Position());
    CallLater("DieTimer", kDeathLockSeconds);
  }
  FXSound::Play(&FXSound::BossDie);
  if (const Object* frame = FindWithTag("heathboss")) {
    if (Sprite* sprite = frame->TryGet<Sprite>()) sprite->SetEnabled(false);
  }
  // Set outright, since the subtraction above need not land on zero.
  if (bar) bar->currentHealth = 0;
}

// A delayed `Destroy` could outlast this flight and take the pooled object's next one.
void BulletBehavior::RemoveAfter(float seconds) {
  CallLater("Remove", seconds, [this] { Recycle(object()); });
}

}  // namespace ember
