// What an enemy's body does to whatever touches it.

#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "enemies/bosses/health_bar.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "menu/deco_in_main.h"
#include "menu/setup.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace ember {
namespace {

// Matches any part of the name, with case, so a name with a suffix such as DestroyBox_2 counts
// too.
bool NameContains(const Object& object, std::string_view part) { return object.Name().find(part) != std::string::npos; }

// Both must hold: the GM switch is on, and the object found as "shield" carries the tag.
bool IsDeveloperShielded() {
  if (!setup::GM) return false;
  const Object* shield = Find("shield");
  return shield && shield->HasTag("Shield");
}

}  // namespace

void MoveEnemy::OnContactEnter(Collider& other) {
  const Object& touched = other.object();
  // Stands before the shield test, so a stone loses its burst even while lifeProtect is set.
  if (NameContains(touched, "DestroyBox")) isMeteorExplosion = false;
  // Ends the contact entirely, without a flash or a hit on the ship.
  if (touched.HasTag("Shield") || *Player::lifeProtect) return;
  Hit(other);
  if (HealthBar::instance && HealthBar::instance->object().IsActive()) ShowHealthOnBar();
  if (IsDeveloperShielded()) return;
  if (touched.IsOnLayer("player")) ShowCrash();
  Player* ship = Player::Of(other);
  if (!ship || NameContains(touched, "Laser") || Prefs::GetInt("godMode") != 0) return;
  const ShipHit::Result result = ship->TakeHit({.deathEffect = EF_PlayerDie, .saveLife = 0});
  // A missed hit leaves the enemy in place, with no vibration.
  if (result == ShipHit::Result::Missed) return;
  if (result == ShipHit::Result::LifeLost) EMBER_LOG_DEBUG("Life --");
  if (DecoInMain::CheckVibrate == 1) Device::Current().Vibrate();
  // The enemy is recycled without passing through Die, so ramming a ship adds no score.
  if (object().HasTag("enemy")) Recycle(object());
}

// Needs isMeteor or isMeteorExplosion, and the latter is true by default. Without BossDie_EF there
// is no sound either.
void MoveEnemy::ShowCrash() {
  if (realyBoss || !(isMeteor || isMeteorExplosion) || !BossDie_EF) return;
  Spawn(*BossDie_EF, Position());
  FXSound::StopOwnSource();
  FXSound::Play(&FXSound::PlayerDie1);
}

}  // namespace ember
