#pragma once

#include "battle/levels/level_manager_base.h"
#include "online/pvp/pvp_rules.h"

namespace ember {

/// The director of a one-to-one match.
class LevelManagerMultiplayer : public LevelManagerBase {
 public:
  static inline Ref<LevelManagerMultiplayer> Instance;

  PvpRules rules;
};

}  // namespace ember
