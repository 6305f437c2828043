/*
 * Flies a shot in a straight line between two points, with its place worked out from the time
 * since its start instead of step by step. OnStart fixes the start time and the distance, so
 * start, target and speed belong in place before the first physics step. From then on each step
 * places the shot and recycles it at the target or outside the limits. A contact is tried on a
 * shield first and on the ship after that.
 */
#include "battle/game_manager_behavior.h"
#include "battle/game_state.h"
#include "battle/player/bomb_bullet.h"
#include "enemies/shots/enemy_projectile.h"
#include "enemies/shots/ship_contact.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "menu/setup.h"

namespace ember {
namespace {

constexpr float kFloor = -10;
constexpr float kHalfWidth = 6.8F;
constexpr float kBreakScale = 0.3F;

bool IsBattleRunning() {
  if (GameManagerBehavior::IsGameOver()) return false;
  // Without a scene controller there is no state to ask, and the battle counts as running.
  if (!TrackingSceneController::THIS) return true;
  const GameState state = TrackingSceneController::State();
  return state != GameState::HomeScene && state != GameState::BossMenu && state != GameState::Garage;
}

}  // namespace

REGISTER_COMPONENT(BulletEnemy);

void BulletEnemy::Describe(Schema<BulletEnemy>& schema) {
  schema.Field("dontMove", &BulletEnemy::dontMove)
      .Field("speed", &BulletEnemy::speed, NonNegative)
      .Field("startPosition", &BulletEnemy::startPosition)
      .Field("targetPosition", &BulletEnemy::targetPosition)
      .Field("Prefab_BulletDestroy", &BulletEnemy::Prefab_BulletDestroy)
      .Field("Prefab_EnemyDestroy", &BulletEnemy::Prefab_EnemyDestroy)
      .Field("EF_PlayerDie", &BulletEnemy::EF_PlayerDie)
      .Field("bombObject", &BulletEnemy::bombObject)
      .Field("bombRadius", &BulletEnemy::bombRadius, Positive)
      .Field("PlayerDetector", &BulletEnemy::PlayerDetector)
      .Action("Boom", &BulletEnemy::Boom)
      .Action("destroyFx", &BulletEnemy::destroyFx)
      .Action("PlayParticle", &BulletEnemy::PlayParticle);
}

BulletEnemy& BulletEnemy::Fire(const Object& shot, Vec3 start, Vec3 target, float speed) {
  auto& bullet = Spawn(shot, start).Get<BulletEnemy>();
  bullet.startPosition = start;
  bullet.targetPosition = target;
  bullet.speed = speed;
  bullet.AlignToDirection();
  return bullet;
}

void BulletEnemy::OnStart() {
  startTime = Time::now;
  distance = glm::distance(startPosition, targetPosition);
}

void BulletEnemy::OnPhysicsStep() {
  if (dontMove) return;
  if (IsFrozen || !IsBattleRunning()) {
    // Moves the start along with the clock, so the time flown stands still. Otherwise a shot of
    // speed 3, frozen for 2 seconds, would jump 6 units ahead.
    startTime += Time::delta;
    return;
  }
  // At speed 4 over a distance of 8, the share is 0.5 after one second. A distance of 0 counts as
  // arrived, which avoids the division and ends the shot at once.
  const float share = distance > 0 ? static_cast<float>(Time::now - startTime) * speed / distance : 1;
  const Vec3 position = Lerp(startPosition, targetPosition, share);
  object().SetPosition(position);
  // The target is the end of the flight, so a shot meant to cross the screen needs a target beyond
  // it.
  if (share >= 1 || position.y < kFloor || std::abs(position.x) > kHalfWidth) Recycle(object());
}

void BulletEnemy::OnContactEnter(Collider& other) {
  if (setup::GM || StopAtShield(object(), other)) return;
  const ShipHit::Result result = StrikeShip(object(), other, {.deathEffect = EF_PlayerDie, .saveLife = 1});
  if (result == ShipHit::Result::Missed) return;
  EMBER_LOG_DEBUG("PLAYER TAG: {}gameObject: {}speed: {}Player:{}  start pos: {}", other.object().Name(),
                  object().Name(), speed, other.object().Position().y, startPosition.y);
  ShakeCameraIfAny();
  if (result == ShipHit::Result::Absorbed) EMBER_LOG_DEBUG("BulletEnemy saveZone");
  EMBER_LOG_DEBUG("Bullet recycle external!");
}

void BulletEnemy::Boom() {
  if (GameManagerBehavior::IsGameOver() || !bombObject) return;
  auto& blast = Instantiate(*bombObject, object().Position(), 0).Get<bombBullet>();
  // The radius is set before the component is enabled, so the blast has it from the moment it
  // starts.
  blast.radius = bombRadius;
  blast.SetEnabled(true);
  Recycle(object());
}

void BulletEnemy::destroyFx() {
  if (EF_PlayerDie) Spawn(*EF_PlayerDie, object().Position()).SetLocalScale(kBreakScale);
  // A free shot has no place to go back to: the world's origin may be where the ship is.
  if (object().Parent()) {
    object().SetLocalPosition(Vec3{});
    object().SetLocalAngle(0);
  }
  // Shows the shot and lets it touch things again, in case either part was switched off.
  if (auto* sprite = TryGet<Sprite>()) sprite->SetEnabled(true);
  if (auto* circle = TryGet<CircleCollider>()) circle->SetEnabled(true);
}

void BulletEnemy::PlayParticle() {
  if (!Prefab_BulletDestroy) return;
  // Plays at the target, wherever the shot is at that moment.
  Object& effect = Spawn(*Prefab_BulletDestroy, targetPosition);
  // With no particles playing there is nothing to wait for, so the effect goes straight back.
  if (const auto* particles = effect.InChildren<Particles>(); !particles || !particles->IsPlaying()) Recycle(effect);
}

}  // namespace ember
