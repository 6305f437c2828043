#pragma once

#include <vector>

#include "battle/levels/level_manager_base.h"
#include "online/pvp/pvp_rules.h"

namespace ember {

/// The director of a one-to-one match.
class LevelManagerMultiplayer : public LevelManagerBase {
 public:
  struct Wave {
    Ref<Object> waveObject;
    float healthMultiplier = 1;
  };

  static constexpr float CombatPower = 50;

  static inline Ref<LevelManagerMultiplayer> Instance;

  PvpRules rules;
  std::vector<Wave> Waves;
  int ActiveWaveIndex = -1;
  /// The match clock.
  float GameTime = 0;
};

}  // namespace ember
