// How an enemy is hit, frozen and killed.

#include "battle/game_manager_behavior.h"
#include "battle/sound/fx_sound.h"
#include "enemies/bosses/health_bar.h"
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "menu/effects/object_destory.h"
#include "platform/prefs.h"

namespace ember {
namespace {

// Health must reach at least this to live; 0.5 is already dead.
constexpr float kLeastHealth = 1;
constexpr float kHealthOfTheDead = -1000;
constexpr float kDeathLockSeconds = 1;
constexpr float kRemovalSeconds = 0.1F;

}  // namespace

// Listeners hear of a fatal blow only after Die has run, so with a house present they find Heath
// at -1000. The object is then switched off but not yet removed.
void MoveEnemy::Damage(float damage, bool animate) {
  Heath -= damage;
  if (animate) {
    if (Animator* animator = object().InChildren<Animator>()) animator->SetTrigger("Hit");
  }
  if (Heath < kLeastHealth) Die();
  OnDamage.Raise(*this);
}

// Score and the house's dealings come first, while the enemy is still active and in its place.
void MoveEnemy::Die() {
  ScoreAdd();
  if (const Ref<RandomBulletEnemy> house = RandomBulletEnemy::instance) {
    house->RandonItem_Die(Position());
    house->diedEnemy = object();
    Heath = kHealthOfTheDead;
    // Opens the lock again, so with a house present the effects below are not held back by an
    // earlier death.
    dieTimer = false;
  }
  if (realyBoss) DieAsBoss();
  // A boss with another ChickenValue leaves through the Recycle in DieAsBoss instead.
  if (ChickenValue != kOrdinary && ChickenValue != kStone) return;
  if (!std::exchange(dieTimer, true)) {
    SpawnDeathFX();
    CallLater("DieTimer", kDeathLockSeconds);
  }
  // Switching off runs OnDisable, which takes the enemy out of AllEnemies at once; the removal
  // itself follows 0.1 seconds later.
  object().SetActive(false);
  Destroy(object(), kRemovalSeconds);
}

void MoveEnemy::DieAsBoss() {
  EMBER_LOG_DEBUG("BOSS: {}", dieTimer ? "True" : "False");
  // The exchange closes the lock as it reads it, so unlock, effect and recycling happen once. The
  // sound and the health bar below are handled even when it was closed.
  if (!std::exchange(dieTimer, true)) {
    // Saved at once, so the unlock is stored before the battle goes on.
    Prefs::SetInt(fmt::format("UnlockBoss_{}", unLockID), 1);
    Prefs::Save();
    if (const Ref<Object>& effect = BossDie_EF ? BossDie_EF : EF_PlayerDie) Spawn(*effect, Position());
    CallLater("DieTimer", kDeathLockSeconds);
    Recycle(object());
  }
  FXSound::Play(&FXSound::BossDie);
  if (const Object* bar = FindWithTag("heathboss")) {
    if (Sprite* sprite = bar->TryGet<Sprite>()) sprite->SetEnabled(false);
  }
  if (HealthBar::instance) HealthBar::instance->currentHealth = 0;
}

void MoveEnemy::SpawnDeathFX() {
  const Ref<RandomBulletEnemy>& house = RandomBulletEnemy::instance;
  // The override wins even if EF_PlayerDie is empty, and then no effect appears. Without a house
  // there is none either, but the sound still plays.
  const Ref<Object> effect = overridePlayerDieFX ? EF_PlayerDie : house ? house->chickenDieEF : nullptr;
  if (effect) Spawn(*effect, Position());
  FXSound::Play(ChickenValue == kStone ? &FXSound::StoneDestruction : &FXSound::enemyDeathPlayer);
}

void MoveEnemy::ScoreAdd() {
  if (!gameManager) return;
  ++gameManager->checklucky;
  gameManager->SetScore(gameManager->score + scoreBonus);
}

void MoveEnemy::Hit(Collider& other) {
  // At exactly 1 the enemy still lives but shows no flash. Contacts from the enemy layer show none
  // either.
  if (Heath > kLeastHealth && !other.object().IsOnLayer("enemy")) HitVfx(other);
}

void MoveEnemy::HitVfx(Collider& other) {
  if (!isHited) BulletHit(other);
}

void MoveEnemy::BulletHit(Collider& other) {
  if (!hitVfxPrefab) return;
  isHited = true;
  Run(UnlockHitFlash());
  Object& flash = Spawn(*hitVfxPrefab, other.object().Position(), 0);
  ObjectDestory* removal = flash.TryGet<ObjectDestory>();
  // A flash that already carries the component is given new values instead of a second copy.
  if (!removal) removal = &flash.Add<ObjectDestory>();
  removal->isPoolObject = true;
  removal->timer = BulletHitVfxLifeTime;
  // Made a child only after it was placed at the contact, so that it travels with the enemy.
  flash.SetParent(&object());
}

Routine MoveEnemy::UnlockHitFlash() {
  co_await Seconds(BulletHitVfxLifeTime);
  isHited = false;
}

void MoveEnemy::Freeze(float freezeTime, const Object& freezePrefab) {
  if (IsDestroyed() || isFrozen) return;
  if (freezeRoutine) Stop(freezeRoutine);
  EMBER_LOG_DEBUG("gameobject: {} Name: {}", freezePrefab.IsActiveSelf() ? "True" : "False", freezePrefab.Name());
  freezeRoutine = Run(StayFrozen(freezeTime, freezePrefab));
  // A freeze of 0 seconds ends inside Run, before the handle is assigned. The routine's own
  // clearing is then overwritten, so the handle is emptied here again.
  if (!isFrozen) freezeRoutine = {};
}

Routine MoveEnemy::StayFrozen(float seconds, Ref<const Object> effectTemplate) {
  isFrozen = true;
  const Vec3 place = Position();
  const Ref<Object> effect = Instantiate(*effectTemplate, object());
  effect->SetName("FreezeEffect");
  disableAnims();
  while (seconds > 0) {
    co_await NextFrame();
    seconds -= Time::delta;
    // Set anew each frame, which undoes what path or attack moves did to the position meanwhile.
    SetPosition(place);
  }
  Destroy(effect);
  enableAnims();
  isFrozen = false;
  freezeRoutine = {};
}

}  // namespace ember
