#pragma once

#include "engine/ui/widget.h"

namespace ember {

/// Fades or disarms a whole subtree.
class CanvasGroup : public Widget {
 public:
  static void Describe(Schema<CanvasGroup>& schema);
  void Influence(WidgetState& state) override;

  float alpha = 1;
  /// Off, the controls still swallow taps but do nothing.
  bool interactable = true;
  /// Off, taps pass through to what lies behind.
  bool blocksTaps = true;
};

}  // namespace ember
