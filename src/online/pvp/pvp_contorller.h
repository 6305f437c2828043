#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "online/api_records.h"

namespace ember {

/// The one-to-one lobby.
class pvpContorller : public Component {
 public:
  struct Ghost {
    wire::PvpRunObject Run;
    std::string PlayerName;
  };

  static inline PerRun<std::string> CurrentEnemyName;
  static inline PerRun<std::vector<Ghost>> ghosts;
};

}  // namespace ember
