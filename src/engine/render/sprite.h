#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace ember {

/// A picture in the world.
class Sprite : public Renderer {
 public:
  static void Describe(Schema<Sprite>& schema);

  /// In the object's units.
  Vec2 Size() const { return size.value_or(picture.Size() / kPixelsPerUnit); }
  Box Bounds() const override;
  void Draw(Painter& painter, const Affine& worldToScreen) const override;

  /// Stretches the picture, or with `tiled` repeats it. Without a picture, makes a rectangle of plain colour.
  std::optional<Vec2> size;
  /// The point that lies on the object, from (0, 0) at the bottom left to (1, 1).
  Vec2 pivot{0.5F, 0.5F};
  /// How far the picture is wound on, in whole pictures. A rising y moves it down.
  Vec2 scroll{};
  /// From 0 to 1, how far it is turned white.
  float flash = 0;
  bool flipX = false;
  bool flipY = false;
  bool tiled = false;

 private:
  /// From the square of side 1 whose bottom left corner is the origin.
  Affine UnitSquareToWorld() const;
};

}  // namespace ember
