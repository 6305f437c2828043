#pragma once

#include "engine/ui/widget.h"

namespace ember {

/// Clips a subtree, and the taps on it, to the upright box around its rectangle.
class Mask : public Widget {
 public:
  void Influence(WidgetState& state) override;
};

}  // namespace ember
