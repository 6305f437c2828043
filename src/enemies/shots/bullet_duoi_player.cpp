// The two shots that go after the ship.

#include "battle/game_manager_behavior.h"
#include "battle/game_state.h"
#include "enemies/shots/enemy_projectile.h"
#include "enemies/shots/ship_contact.h"
#include "engine/core.h"
#include "engine/render/trail.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr float kLongestTrail = 0.55F;
constexpr float kTrailLostPerSpeed = 0.1F;

// Takes the place of the ship's parent if it has one, otherwise that of the ship itself.
Vec3 PositionOfHolder(const Player& ship) {
  const Object* holder = ship.object().Parent();
  return (holder ? *holder : ship.object()).Position();
}

}  // namespace

REGISTER_COMPONENT(BulletDuoiPlayer);
REGISTER_COMPONENT(BulletDuoiPlayer1);

void BulletDuoiPlayer::Describe(Schema<BulletDuoiPlayer>& schema) {
  schema.Field("EF_PlayerDie", &BulletDuoiPlayer::EF_PlayerDie)
      .Field("TimeoutDie", &BulletDuoiPlayer::TimeoutDie)
      .Field("trail", &BulletDuoiPlayer::trail);
}

// Call it for each shot before its first frame, as it sets the lifetime that OnFrame counts down.
// Facing the ship at once leaves the limited turn rate with just the ship's later movements to
// follow.
void BulletDuoiPlayer::Initialize(float flightSpeed, float turnRate, float timeDieBullet) {
  speed = flightSpeed;
  turnAngle = turnRate;
  lifeTimeLeft = timeDieBullet;
  if (Player::instance) AlignToDirection(PositionOfHolder(*Player::instance) - object().Position());
}

void BulletDuoiPlayer::OnStart() {
  if (!GameManagerBehavior::Instance) Log::Error("Game manager is not initialized!");
}

void BulletDuoiPlayer::OnFrame() {
  if (!IsFrozen) {
    // Without a ship the shot keeps its heading and flies straight on.
    if (Player::instance) TurnTowardsWithTime(PositionOfHolder(*Player::instance), turnAngle);
    object().Move(object().Up() * (speed * Time::delta));
    // Faster shots get a shorter trail: a speed of 3 leaves 0.25 seconds, and 5.5 leaves none.
    if (trail) trail->time = kLongestTrail - kTrailLostPerSpeed * speed;
  }
  // The lifetime also runs while the shot is frozen, so freezing cannot keep it in play for
  // longer.
  lifeTimeLeft -= Time::delta;
  if (lifeTimeLeft > 0) return;
  EMBER_LOG_DEBUG("Timeout");
  if (TimeoutDie) Spawn(*TimeoutDie, object().Position());
  Recycle(object());
}

void BulletDuoiPlayer::OnContactEnter(Collider& other) {
  // The shield is asked first, so it stops the shot even in god mode.
  if (StopAtShield(object(), other) || Prefs::GetInt("godMode") != 0) return;
  const bool isAdventure = TrackingSceneController::State() == GameState::AdventureScene;
  const ShipHit hit{.deathEffect = EF_PlayerDie, .saveLife = isAdventure ? std::optional(0) : std::nullopt};
  const ShipHit::Result result = HitShip(other, hit);
  // The shot that ends a battle, or leaves a match's ship one life or none, flies on.
  const bool hasLivesToSpare = result == ShipHit::Result::LifeLost && Player::Of(other)->Lives > 1;
  if (result == ShipHit::Result::Absorbed || hasLivesToSpare) SpendShot(object());
}

void BulletDuoiPlayer1::Describe(Schema<BulletDuoiPlayer1>& schema) {
  schema.Field("speed", &BulletDuoiPlayer1::speed, NonNegative)
      .Required("timeDieBullet", &BulletDuoiPlayer1::timeDieBullet, Positive)
      .Field("EF_PlayerDie", &BulletDuoiPlayer1::EF_PlayerDie);
}

void BulletDuoiPlayer1::OnFrame() {
  timeCount += Time::delta;
  if (timeCount >= timeDieBullet) return Recycle(object());
  // Unlike the shot above, this one stays where it is while there is no active ship, and its time
  // still runs out.
  if (IsFrozen || !Player::instance || !Player::instance->object().IsActive()) return;
  endPosition = Player::instance->object().Position();
  // There is no turn rate: each frame heads straight for the ship's present place, and a step
  // cannot overshoot it.
  object().SetPosition(MoveTowards(object().Position(), endPosition, speed * Time::delta));
  AlignToDirection(endPosition - object().Position());
}

void BulletDuoiPlayer1::OnContactEnter(Collider& other) { StrikeShip(object(), other, {.deathEffect = EF_PlayerDie}); }

}  // namespace ember
