#pragma once

#include "engine/render/painter.h"
#include "engine/ui/layout/edges.h"

namespace ember {

/// One picture on its way to the screen, and the shapes it can be given there.
struct PictureShapes {
  Painter& painter;
  const Texture* texture;
  Affine toScreen;
  Paint paint;

  /// Spreads the picture over `box` and draws what lies within `window`.
  void Cropped(const Box& box, const Box& window) const;
  /// Repeats the picture at `tileSize` from the corner of `box`.
  void Tiled(const Box& box, const Box& window, Vec2 tileSize) const;
  /// Keeps the picture's border at `scale` and stretches what is between.
  void Sliced(const Box& box, const Edges& border, float scale) const;
  /// A share of the picture, swept from twelve o'clock; a negative one sweeps counter-clockwise.
  void Swept(const Box& box, float turns) const;
};

}  // namespace ember
