#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class DecoInMain : public Component {
 public:
  static inline PerRun<int> CheckVibrate{0};
};

}  // namespace ember
