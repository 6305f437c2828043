/*
 * Starts a weapon's schedule once the wave permits it, and reads the wave's clock.
 */
#include "enemies/weapons/timed_weapon.h"

#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager_base.h"
#include "engine/core.h"

namespace ember {

void TimedWeapon::Describe(Schema<TimedWeapon>& schema) {
  schema.Field("isGlobalTimer", &TimedWeapon::isGlobalTimer).Action("Start", &TimedWeapon::Start);
}

void TimedWeapon::Start() {
  // Tries again through a call without delay until the spawning is done; Begin runs only after
  // that.
  if (WaitsForSpawning() && !LevelManagerBase::Is(&LevelManagerBase::SpawnFinished)) return CallLater("Start", 0);
  firstStart = true;
  cnt = 0;
  Begin();
}

float TimedWeapon::WaveTime() { return static_cast<float>(Time::realNow - GameManagerBehavior::waweStartTime); }

}  // namespace ember
