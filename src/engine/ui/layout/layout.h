#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout/anchor.h"
#include "engine/ui/layout/edges.h"
#include "engine/ui/layout/ui_frame.h"

namespace ember {

/// Lines up the children that are switched on and have a `Rect`, left to right and top to bottom.
/// A child anchored to `fill` is a background and stays out of the line.
class Layout : public Component {
 public:
  enum class Kind { Row, Column, Grid };
  friend constexpr const char* EnumNames(Kind) { return "row column grid"; }

  static void Describe(Schema<Layout>& schema);

  Vec2 ContentSize(Vec2 room) const;
  std::vector<LayoutSlot> Arrange(const Box& box) const;

  Kind kind = Kind::Row;
  Vec2 spacing{};
  Edges padding;
  Anchor align = Anchor::Center;
  int columns = 3;
  bool reverse = false;
  /// Whether the short last row of a grid is placed by `align`, as a row is, rather than under the first columns.
  bool centreShortRow = false;
  /// Whether room to spare along the line (across the rows, for a column or a grid) goes evenly before, between and
  /// after the children, so that a tall screen spaces them out rather than leaving a band empty.
  bool spread = false;

 private:
  struct Table;
  Table Tabulate(Vec2 room) const;
};

}  // namespace ember
