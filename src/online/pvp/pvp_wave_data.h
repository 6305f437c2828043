#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class SpawnChicken;

/// Makes a wave fit for a one-to-one match.
class PvpWaveData : public Component {
 public:
  static void Describe(Schema<PvpWaveData>& schema);

  /// Always scales the health that the content gives, however often the wave is played.
  void SetHealth(float multiplier);

  /// Around the player's average time for this wave, the times that the computer opponent may take.
  float minWaveTimeOffset = -5;
  float maxWaveTimeOffset = 5;

 private:
  void StoreHealth();

  std::vector<std::pair<Ref<SpawnChicken>, float>> storedHealth;
};

}  // namespace ember
