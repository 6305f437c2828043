// What a hit does to the ship: lives, the extra life, protection and death.

#include "arsenal/drones/drone.h"
#include "arsenal/shields/shield.h"
#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager_base.h"
#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "online/api_records.h"
#include "online/pvp/pvp_user_widget.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace ember {
namespace {

// Names the one pending call that ends protection, so that Protect can find and replace it and
// DisableLifeProtection can cancel it.
constexpr const char* kEndProtection = "DisableLifeProtection";
constexpr int kFireLevelsLostWithLife = 3;

}  // namespace

// The tag is tested first, so an untagged object gives null even if it carries a Player component.
Player* Player::Of(const Collider& collider) {
  return collider.object().HasTag("Player") ? collider.TryGet<Player>() : nullptr;
}

// The order of the tests decides the outcome. Protection, game over or an inactive ship turns the
// hit away before anything changes. In multiplayer the hit then costs a life, whatever playerWin
// and saveZone say. Elsewhere a set saveZone takes the hit, and without it the hit is a defeat.
ShipHit::Result Player::TakeHit(const ShipHit& hit) {
  if (lifeProtect || GameOver() || !object().IsActive()) return ShipHit::Result::Missed;
  if (LevelManagerBase::Is(&LevelManagerBase::IsMultiplayer)) {
    LoseLife();
    return ShipHit::Result::LifeLost;
  }
  // Shots are still in the air for a moment after the last wave, but the victory stands.
  if (gameManager && gameManager->playerWin) return ShipHit::Result::Missed;
  if (saveZone) {
    AbsorbHit(hit);
    return ShipHit::Result::Absorbed;
  }
  Defeat(hit);
  return ShipHit::Result::Defeated;
}

void Player::AbsorbHit(const ShipHit& hit) {
  // Spent at once, so a hit after the protection ends goes to Defeat unless something has set it
  // again.
  saveZone = false;
  SetActive(SaveZone, false);
  Device::Current().Vibrate();
  FXSound::Play(&FXSound::PlayerDie1);
  if (hit.saveLife) {
    Prefs::SetInt("SaveLife", *hit.saveLife);
    Prefs::Save();
  }
  SetActive(shieldObject, true);
  // Starts the protection, despite its name. Without it the next contact would find saveZone
  // already spent.
  ExtraLifeEnd();
}

void Player::Defeat(const ShipHit& hit) {
  Object* mover = object().Parent();
  (mover ? *mover : object()).SetActive(false);
  if (gameManager) gameManager->LevelFailedUIController();
  Music::Stop();
  Explode(hit.deathEffect ? hit.deathEffect : playerDieEffect);
}

void Player::Explode(const Ref<Object>& effect) {
  if (effect) Spawn(*effect, object().Position());
  FXSound::StopOwnSource();
  FXSound::Play(&FXSound::PlayerDie1);
}

void Player::LoseLife() {
  if (IsDead()) return;
  // The slow-motion booster may be running; from here on the loss plays at normal speed.
  Time::scale = 1;
  EMBER_LOG_DEBUG("PVP-Player: Life dropped");
  --Lives;
  // SetShipPower clamps the result: level 7 drops to 4, while level 2 drops to 1 and not to -1.
  SetShipPower(valuegun - kFireLevelsLostWithLife);
  Device::Current().Vibrate();
  Explode(playerDieEffect);
  if (gameManager) gameManager->OnPlayerLifeLost(valuegun);
  if (pvpUserWidget) pvpUserWidget->ShowLives(Lives);
  Record(wire::EventID::LoseLife, 1);
  if (IsDead()) {
    Die();
    return;
  }
  // Switches off the tree from its root. ShowPlayer, queued without delay, switches on each object
  // from the ship up to that root again.
  object().Root().SetActive(false);
  CallLater("ShowPlayer", 0);
}

void Player::Die() {
  EMBER_LOG_DEBUG("PVP-Player: Die, gameover: {}", GameOver() ? "True" : "False");
  if (GameOver()) return;
  object().SetActive(false);
  Shield::DisableActive();
  Drone::DisableAll();
}

void Player::ShowPlayer() {
  SetActive(Variant(actualShip), true);
  for (Object* part = &object(); part; part = part->Parent()) part->SetActive(true);
  ActivateLifeProtection();
}

void Player::ExtraLifeEnd() { Protect(lifeProtectionTime); }

// Unlike ExtraLifeEnd, this also turns the hit circle off; DisableLifeProtection turns it back on.
void Player::ActivateLifeProtection() {
  SetActive(shieldObject, true);
  EnableHitCircle(false);
  Protect(lifeProtectionTime);
}

void Player::ShieldLifeProtection(float duration) {
  EMBER_LOG_DEBUG("ShieldLifeProtection");
  EnableHitCircle(false);
  Protect(duration);
}

/// Of two protections that overlap, the later end holds.
void Player::Protect(float seconds) {
  lifeProtect = true;
  SetActive(shieldTimerObject, false);
  // If protection ends at 10, a request at 8 for 1 second would end at 9 and changes nothing,
  // while one for 5 seconds moves the end to 13.
  if (IsCallPending(kEndProtection) && protectedUntil >= Time::now + seconds) return;
  protectedUntil = Time::now + seconds;
  CancelCall(kEndProtection);
  CallLater(kEndProtection, seconds);
}

// Runs from the timer, but also directly from pressButton::disableShield. The cancel matters in
// the second case: a call left in the queue could cut short a protection started later.
void Player::DisableLifeProtection() {
  CancelCall(kEndProtection);
  SetActive(shieldObject, false);
  SetActive(shieldTimerObject, true);
  EnableHitCircle(true);
  lifeProtect = false;
}

void Player::EnableHitCircle(bool enabled) {
  if (auto* circle = TryGet<CircleCollider>()) circle->SetEnabled(enabled);
}

}  // namespace ember
