#include "enemies/bosses/guns/wait_boss_begin_gun.h"

#include "battle/game_manager_behavior.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(WaitBossBeginGun);

void WaitBossBeginGun::Describe(Schema<WaitBossBeginGun>& schema) {
  schema.Required("shotBoss", &WaitBossBeginGun::shotBoss)
      .Field("firstShootDelay", &WaitBossBeginGun::firstShootDelay, NonNegative);
}

void WaitBossBeginGun::OnStart() {
  instance = this;
  Run(ReleaseGuns());
}

Routine WaitBossBeginGun::ReleaseGuns() {
  co_await Seconds(firstShootDelay);
  // Guns that wake after a defeat would stay silent once the player has continued.
  while (GameManagerBehavior::IsGameOver()) co_await NextFrame();
  shotBoss->SetActive(true);
}

}  // namespace ember
