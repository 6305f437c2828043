#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Lets the back key tap the button beside it, while that is the frontmost such button that a finger could reach.
class BackKey : public Component {
 public:
  void OnFrame() override { Offer(); }

  /// Takes this frame's press of the back key, unless a button wants it.
  static bool Unclaimed();

 private:
  static void Offer();
};

}  // namespace ember
