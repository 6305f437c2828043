#pragma once

#include "engine/scene/component.h"
#include "online/api_records.h"
#include "online/pvp/pvp_player.h"

namespace ember {

/// An opponent that replays another player's run.
class PvpGhostPlayer : public Component, public IPvpPlayer {
 public:
  void Initialize(const wire::PvpRunObject& recorded) { run = recorded; }

 private:
  wire::PvpRunObject run;
};

}  // namespace ember
