#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The calendar of daily rewards.
class DailyRewardGUI : public Component {
 public:
  static inline Ref<DailyRewardGUI> Instance;

  void Open() {}
};

}  // namespace ember
