#pragma once

#include <string>
#include <vector>

#include "online/pvp/pvp_player.h"

namespace ember {

/// The local player's record in one-to-one play.
class PvpStatistics {
 public:
  struct WaveStatistics {
    std::string id;
    float averageTime = 0;
    int finishCount = 0;
  };

  static void Initialize() {}
  /// Null before `Initialize`.
  static PvpStatistics* Instance() { return nullptr; }

  void AddGameResult(bool /*victory*/, PvpResultID /*resultID*/) {}
  void Save() {}
  /// Appends an empty entry for a wave that has none.
  WaveStatistics& GetWaveData(const std::string& waveID) {
    for (WaveStatistics& wave : waves) {
      if (wave.id == waveID) return wave;
    }
    return waves.emplace_back(WaveStatistics{waveID});
  }

  std::vector<WaveStatistics> waves;
};

}  // namespace ember
