/*
 * Turns an anchor into a box of fractions, with y growing upwards: `FillTop` gives (0, 1) to (1,
 * 1), which has size (1, 0) and centre (0.5, 1).
 */
#include "engine/ui/layout/anchor.h"

namespace ember {

Box SpanOf(Anchor anchor) {
  constexpr float kMid = 0.5F;
  switch (anchor) {
    case Anchor::Center: break;
    case Anchor::Top: return {{kMid, 1}, {kMid, 1}};
    case Anchor::Bottom: return {{kMid, 0}, {kMid, 0}};
    case Anchor::Left: return {{0, kMid}, {0, kMid}};
    case Anchor::Right: return {{1, kMid}, {1, kMid}};
    case Anchor::TopLeft: return {{0, 1}, {0, 1}};
    case Anchor::TopRight: return {{1, 1}, {1, 1}};
    case Anchor::BottomLeft: return {{0, 0}, {0, 0}};
    case Anchor::BottomRight: return {{1, 0}, {1, 0}};
    // Each extent must stay exactly 0 or 1, since `Rect::SizeIn` mixes by it to choose between its
    // own size and the parent's.
    case Anchor::Fill: return {{0, 0}, {1, 1}};
    case Anchor::FillX: return {{0, kMid}, {1, kMid}};
    case Anchor::FillY: return {{kMid, 0}, {kMid, 1}};
    case Anchor::FillTop: return {{0, 1}, {1, 1}};
    case Anchor::FillBottom: return {{0, 0}, {1, 0}};
    case Anchor::FillLeft: return {{0, 0}, {0, 1}};
    case Anchor::FillRight: return {{1, 0}, {1, 1}};
  }
  return {{kMid, kMid}, {kMid, kMid}};
}

}  // namespace ember
