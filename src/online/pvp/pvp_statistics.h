#pragma once

#include "online/pvp/pvp_player.h"

namespace ember {

/// The local player's record in one-to-one play.
class PvpStatistics {
 public:
  static void Initialize() {}
  /// Null before `Initialize`.
  static PvpStatistics* Instance() { return nullptr; }

  void AddGameResult(bool /*victory*/, PvpResultID /*resultID*/) {}
  void Save() {}
};

}  // namespace ember
