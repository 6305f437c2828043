#pragma once

#include <cstdint>

#include "engine/physics/collider.h"

namespace ember {

/// Gives a press that no control took to the topmost collider under it whose object has a touch hook. That object
/// keeps the finger until it lifts, wherever it goes and even if the collider is switched off meanwhile.
class WorldTouch {
 public:
  void Update();

 private:
  void Send(Hook hook, void (Component::*call)());

  Ref<Collider> pressed_;
  uint32_t life_ = 0;
};

}  // namespace ember
