#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

/// The challenge cards from which a quick battle is started.
class quickBattleController : public Component {
 public:
  /// The header of the card being played.
  static inline PerRun<std::string> actualHeader;
};

}  // namespace ember
