#include "engine/ui/layout/layout.h"

#include <glm/common.hpp>

#include "engine/content/schema.h"
#include "engine/ui/layout/rect.h"

namespace ember {

REGISTER_COMPONENT(Layout);

void Layout::Describe(Schema<Layout>& schema) {
  schema.Field("kind", &Layout::kind)
      .Field("spacing", &Layout::spacing)
      .Field("padding", &Layout::padding)
      .Field("align", &Layout::align)
      .Field("columns", &Layout::columns, Positive)
      .Field("reverse", &Layout::reverse)
      .Field("centreShortRow", &Layout::centreShortRow)
      .Field("spread", &Layout::spread);
}

/// The children in rows; a row layout has one row, and a column layout one child in each.
struct Layout::Table {
  struct Cell {
    const Object* child;
    Vec2 size;
  };
  struct Row {
    std::vector<Cell> cells;
    Vec2 size{};
  };

  std::vector<Row> rows;
  Vec2 size{};
};

Layout::Table Layout::Tabulate(Vec2 room) const {
  std::vector<Object*> children = object().Children();
  if (reverse) std::ranges::reverse(children);
  const size_t perRow = kind == Kind::Row ? children.size() : kind == Kind::Column ? 1 : std::max(columns, 1);

  Table table;
  for (const Object* child : children) {
    const Rect* rect = child->IsActiveSelf() ? child->TryGet<Rect>() : nullptr;
    if (!rect || rect->anchor == Anchor::Fill) continue;
    const Vec2 size = rect->SizeIn(room - padding.Total());
    // Spreading, a child that takes no room along the line, such as a list with nothing in it yet, takes no gap either.
    if (spread && (kind == Kind::Row ? size.x : size.y) <= 0) continue;
    if (table.rows.empty() || table.rows.back().cells.size() == perRow) table.rows.emplace_back();
    Table::Row& row = table.rows.back();
    row.size = {row.size.x + size.x + (row.cells.empty() ? 0 : spacing.x), std::max(row.size.y, size.y)};
    row.cells.push_back({child, size});
  }
  for (const Table::Row& row : table.rows) {
    const float gap = &row == &table.rows.front() ? 0 : spacing.y;
    table.size = {std::max(table.size.x, row.size.x), table.size.y + gap + row.size.y};
  }
  return table;
}

Vec2 Layout::ContentSize(Vec2 room) const { return Tabulate(room).size + padding.Total(); }

std::vector<LayoutSlot> Layout::Arrange(const Box& box) const {
  const Table table = Tabulate(box.Size());
  const Box inside = padding.Inset(box);
  const Vec2 share = SpanOf(align).Centre();
  const Vec2 spare = glm::max(inside.Size() - table.size, 0.0F);
  // What each gap gains when the layout spreads: along x in a row, along y across the rows otherwise.
  Vec2 gain{};
  if (spread && kind == Kind::Row && !table.rows.empty()) {
    gain.x = spare.x / static_cast<float>(table.rows.front().cells.size() + 1);
  } else if (spread && !table.rows.empty()) {
    gain.y = spare.y / static_cast<float>(table.rows.size() + 1);
  }
  const Vec2 corner = inside.min + (inside.Size() - table.size) * share;

  std::vector<LayoutSlot> slots;
  float bottom = gain.y > 0 ? inside.max.y - gain.y : corner.y + table.size.y;
  for (const Table::Row& row : table.rows) {
    bottom -= row.size.y;
    // The short last row of a grid keeps to the columns above it, unless it is to stand apart.
    const bool keepsToColumns = kind == Kind::Grid && !centreShortRow;
    float left =
        gain.x > 0 ? inside.min.x + gain.x : corner.x + (keepsToColumns ? 0 : (table.size.x - row.size.x) * share.x);
    for (const auto& [child, size] : row.cells) {
      const Vec2 min{left, bottom + (row.size.y - size.y) * share.y};
      slots.push_back({child, {min, min + size}});
      left += size.x + spacing.x + gain.x;
    }
    bottom -= spacing.y + gain.y;
  }
  return slots;
}

}  // namespace ember
