#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "online/pvp/pvp_player.h"
#include "online/pvp/pvp_rules.h"

namespace ember {

struct PvpResult {
  /// None while the match is undecided.
  Ref<IPvpPlayer> Winner;
  PvpResultID ResultID = PvpResultID::None;
};

/// The referee of a one-to-one match.
class PvpManager {
 public:
  explicit PvpManager(const PvpRules& /*rules*/) {}

  void Update(const std::vector<Ref<IPvpPlayer>>& /*players*/) {}
  PvpResult CheckWinner() { return {}; }
  Ref<IPvpPlayer> Leader() const { return leader; }
  int BestWave() const { return bestWave; }

 private:
  Ref<IPvpPlayer> leader;
  int bestWave = 0;
};

}  // namespace ember
