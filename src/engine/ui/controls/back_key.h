#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Lets the back key tap the button beside it, while that is the frontmost such button that a finger could reach.
class BackKey : public Component {
 public:
  void OnFrame() override { Unclaimed(); }

  /// True in the frame of a press of the back key that no button has taken.
  static bool Unclaimed();
};

}  // namespace ember
