/*
 * Scales the health of a wave's spawners for a match. The first `SetHealth` stores each spawner's
 * base value, and every call computes from those values, so multipliers do not build up.
 */
#include "online/pvp/pvp_wave_data.h"

#include <cmath>

#include "enemies/chicken_control.h"
#include "enemies/waves/spawn_chicken.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(PvpWaveData);

void PvpWaveData::Describe(Schema<PvpWaveData>& schema) {
  schema.Field("minWaveTimeOffset", &PvpWaveData::minWaveTimeOffset)
      .Field("maxWaveTimeOffset", &PvpWaveData::maxWaveTimeOffset);
}

void PvpWaveData::SetHealth(float multiplier) {
  if (storedHealth.empty()) StoreHealth();
  for (const auto& [spawner, health] : storedHealth) {
    // From a stored 150, a multiplier of 2 gives 300, and a later 1.2 gives 180, not 360.
    spawner->HeathChicken = static_cast<int>(std::lrint(health * multiplier));
  }
}

void PvpWaveData::StoreHealth() {
  // A spawner would apply the wave's strength only the first time that it is played.
  ChickenControl* control = TryGet<ChickenControl>();
  // The strength moves into the stored health and is reset to 1, so that it is not applied a
  // second time.
  const float strength = control ? std::exchange(control->strength, 1.0F) : 1;
  for (const Ref<SpawnChicken>& spawner : object().AllInChildren<SpawnChicken>(true)) {
    storedHealth.emplace_back(spawner, static_cast<float>(spawner->HeathChicken) * strength);
  }
}

}  // namespace ember
