#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The prize wheel that the victory screen may offer for a video.
class winWheelControl : public Component {
 public:
  static inline Ref<winWheelControl> instance;

  Ref<Object> winWheel;
  bool isWheelActive = false;
};

}  // namespace ember
