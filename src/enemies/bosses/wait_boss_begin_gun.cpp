/*
 * Keeps a boss's gun object waiting for `firstShootDelay` seconds after the start, then activates
 * it; the component also stores itself in `instance` before the wait.
 */
#include "enemies/bosses/wait_boss_begin_gun.h"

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
  shotBoss->SetActive(true);
}

}  // namespace ember
