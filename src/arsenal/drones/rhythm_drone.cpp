/*
 * Counts down between shots and fires through the subclass's Shoot, at an interval that SetUpgrade
 * works out from the level.
 */
#include "arsenal/drones/rhythm_drone.h"

#include "arsenal/records/level_rule.h"
#include "arsenal/records/ship_data.h"
#include "engine/core.h"

namespace ember {

void RhythmDrone::Describe(Schema<RhythmDrone>& schema) {
  schema.Extends<Drone>()
      .Field("bulletSound", &RhythmDrone::bulletSound)
      .Field("powerFireRateDecrease", &RhythmDrone::powerFireRateDecrease);
}

void RhythmDrone::SetUpgrade(int /*min*/, int /*max*/, int level) {
  // Negated to shorten the wait: 0.5 s with a decrease of 0.05 is 0.4 s at level 3.
  fireRate = AtLevel(level, Data->bullet_Fire_Rate, -powerFireRateDecrease);
  ApplyLevel(level);
}

void RhythmDrone::AfterUpdate() {
  if (reloadTimeLeft <= 0) {
    // Adding keeps the overshoot: from -0.02, a rate of 0.5 leaves 0.48 to wait.
    reloadTimeLeft += fireRate;
    if (bulletSound) Spawn(*bulletSound);
    Shoot();
  }
  reloadTimeLeft -= Time::delta;
}

}  // namespace ember
