#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace ember {

class Texture;

/// Whole pixels from the top left corner; `right` and `bottom` lie just outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const PixelRect&) const = default;
};

/// A triangle or a parallelogram. It covers the pixels whose centres lie inside it.
struct DrawShape {
  /// In pixels from the top left, in order round the shape.
  std::array<glm::vec2, 4> corners{};
  /// The place in the texture at each corner, 0 to 1 from the top left.
  std::array<glm::vec2, 4> uvs{};
  int cornerCount = 4;
  /// Null for plain colour.
  const Texture* texture = nullptr;
  /// Multiplies the texture. With an alpha of 0 the colour is added to what is underneath.
  Pixel tint = 0xffffffff;
  /// Takes only the texture's outline, as if all of it were white.
  bool silhouette = false;
  PixelRect clip;
  /// The list sets these two: the texture level that suits the drawn size, and the texture's revision.
  int level = 0;
  std::uint64_t revision = 0;

  bool operator==(const DrawShape&) const = default;
};

/// One frame's shapes, back to front, for either back end to draw.
class DrawList {
 public:
  /// Empties the list and keeps its memory.
  void Begin(int targetWidth, int targetHeight, Pixel clearColor);
  /// Drops a shape that would draw nothing.
  void Add(const DrawShape& shape);
  /// Decodes the pictures that the shapes need and that are not in memory yet, several at a time.
  void LoadTextures() const;

  int Width() const { return width; }
  int Height() const { return height; }
  Pixel Background() const { return background; }
  const std::vector<DrawShape>& Shapes() const { return shapes; }
  /// Equal lists draw the same picture.
  bool operator==(const DrawList&) const = default;

 private:
  int width = 0;
  int height = 0;
  Pixel background = 0;
  std::vector<DrawShape> shapes;
};

}  // namespace ember
