#pragma once

#include <optional>
#include <vector>

#include "engine/ui/widget.h"

namespace ember {

/// Shows its subtree over the world, 1080 pixels wide and as high as the screen's shape makes it.
class Canvas : public Widget {
 public:
  static void Describe(Schema<Canvas>& schema);
  void OnEnable() override;
  void Influence(WidgetState& state) override;

  bool IsOutermost() const;

  /// Higher orders lie on top. Given inside another canvas, it lifts the subtree out of its place and out of any mask.
  std::optional<int> order;
};

struct PlacedWidget {
  Widget* widget = nullptr;
  WidgetState state;
};

/// Every live widget of every canvas, back to front. Valid until the scene changes.
std::vector<PlacedWidget> PlaceWidgets();

}  // namespace ember
