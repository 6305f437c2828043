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
  /// The server's weekday, Sunday 0 to Saturday 6.
  static inline PerRun<int> actualDay{0};
};

}  // namespace ember
