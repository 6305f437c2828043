/*
 * Turns a picture and a target box into textured quads, tiles or triangles for the painter. Each
 * shape works out its corners in the widget's space together with matching picture coordinates,
 * and toScreen maps them on the way out.
 */
#include "engine/ui/image/picture_shapes.h"

#include <glm/common.hpp>

#include "engine/ui/layout/ui_frame.h"
#include "platform/graphics/texture.h"

namespace ember {
namespace {

// Expresses a box in units from an origin: a window 160 wide over tiles of 64 ends at 2.5, so two
// and a half tiles show.
Box Within(const Box& box, Vec2 origin, Vec2 unit) { return {(box.min - origin) / unit, (box.max - origin) / unit}; }

/// Where a clock's hand, at a share of a full turn, leaves the unit square.
Vec2 DialEdge(float turns) {
  const Vec2 hand = Direction(90 - 360 * turns);
  // Dividing by the larger component pushes the hand out to the square's edge: 0 turns gives (0.5,
  // 1) and an eighth gives the corner (1, 1).
  return 0.5F + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void PictureShapes::Cropped(const Box& box, const Box& window) const {
  const Box shown = Intersection(box, window);
  if (HasArea(shown)) painter.Quad(texture, toScreen, shown, paint, Within(shown, box.min, box.Size()));
}

void PictureShapes::Tiled(const Box& box, const Box& window, Vec2 tileSize) const {
  if (HasArea(window)) painter.Tiles(texture, toScreen, window, paint, Within(window, box.min, tileSize));
}

void PictureShapes::Sliced(const Box& box, const Edges& border, float scale) const {
  if (!HasArea(box)) return;
  // The texture must not be null here, unlike in the other shapes, which merely pass it on.
  const Vec2 pictureSize(texture->Width(), texture->Height());
  // The border shrinks when the box is too small for it: 20 + 20 in a width of 30 gives 0.75, so
  // two caps of 15 and an empty middle, which is skipped. The floor of 1 avoids dividing by zero.
  const Vec2 factor = glm::min(Vec2{scale}, box.Size() / glm::max(border.Total(), 1.0F));
  const Vec2 low{border.left, border.bottom};
  const Vec2 high{border.right, border.top};
  const Vec2 cuts[] = {box.min, box.min + low * factor, box.max - high * factor, box.max};
  const Vec2 uvs[] = {Vec2{0}, low / pictureSize, 1.0F - high / pictureSize, Vec2{1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Box part{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      const Box uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
      if (HasArea(part)) painter.Quad(texture, toScreen, part, paint, uv);
    }
  }
}

void PictureShapes::Swept(const Box& box, float turns) const {
  constexpr float kEighth = 0.125F;
  const auto corner = [&](Vec2 uv) { return Painter::Corner{toScreen.MapPoint(box.min + uv * box.Size()), uv}; };
  const auto edge = [&](float swept) { return corner(DialEdge(std::copysign(swept, turns))); };
  // Steps of an eighth end at the square's corners, which a longer triangle would cut off. A sweep
  // of 0.3 takes three: to 0.125, to 0.25 and to 0.3.
  for (float from = 0; from < std::abs(turns); from += kEighth) {
    painter.Triangle(texture, corner(Vec2{0.5F}), edge(from), edge(std::min(from + kEighth, std::abs(turns))), paint);
  }
}

}  // namespace ember
