#pragma once

#include <string>
#include <vector>

#include "online/pvp/binary_serializer.h"
#include "online/pvp/pvp_player.h"

namespace ember {

/// The local player's record in one-to-one play, to which the computer opponent adapts. It stays on the device.
class PvpStatistics {
 public:
  struct WaveStatistics {
    bool HasTime() const { return finishCount > 0; }
    void UpdateTime(float time);

    std::string id;
    float averageTime = 0;
    int finishCount = 0;
  };

  struct GameStatistics {
    bool victory = false;
    PvpResultID resultID = PvpResultID::None;
  };

  static constexpr int MaxGameCount = 10;
  static constexpr int MinDifficulty = 0;
  static constexpr int MaxDifficulty = 20;

  /// Loads the record, once. A missing or unreadable file gives a new one.
  static void Initialize();
  /// Null before `Initialize`.
  static PvpStatistics* Instance();
  static std::string FilePath();
  static bool FileExists();
  /// The record in memory stays.
  static void Delete();

  /// A failure is logged.
  void Save() const;
  void Validate();
  void AddGameResult(bool victory, PvpResultID resultID);
  /// Appends an empty entry for a wave that has none.
  WaveStatistics& GetWaveData(const std::string& waveID);

  int GameCount() const { return static_cast<int>(games.size()); }
  int VictoryCount() const;
  /// Of the last ten matches; one not yet played counts as half a victory.
  float VictoryRate() const;
  float DefeatRate() const { return 1 - VictoryRate(); }

  void Write(BinarySerializer::Writer& out) const;
  void Read(BinarySerializer::Reader& in);

  int lifeDropDifficulty = MaxDifficulty / 2;
  int speedDifficulty = MaxDifficulty / 2;
  std::vector<WaveStatistics> waves;
  /// Oldest first.
  std::vector<GameStatistics> games;
};

}  // namespace ember
