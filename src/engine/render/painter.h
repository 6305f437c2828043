#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "platform/graphics/draw_list.h"

namespace ember {

class Font;

Pixel ToPixel(Color color);

/// How a shape is coloured.
struct Paint {
  Color color;
  /// Adds light instead of covering.
  bool additive = false;
  /// From 0 to 1, how far the shape is turned white.
  float flash = 0;
};

/// Fills a draw list. Its screen is measured in pixels from the bottom left, and a place in a texture (uv) from
/// (0, 0) at the bottom left to (1, 1) at the top right. A null texture paints plain colour.
class Painter {
 public:
  struct Corner {
    Vec2 at{};
    Vec2 uv{};
  };
  static constexpr Box kWholeTexture{{0, 0}, {1, 1}};

  explicit Painter(DrawList& list);

  Vec2 ScreenSize() const { return {list.Width(), list.Height()}; }

  /// Stretches the part `uv` of a texture over `box`, which `toScreen` then places.
  void Quad(const Texture* texture, const Affine& toScreen, const Box& box, const Paint& paint,
            const Box& uv = kWholeTexture);
  /// As `Quad`, but the texture repeats where `uv` leaves 0 to 1.
  void Tiles(const Texture* texture, const Affine& toScreen, const Box& box, const Paint& paint, const Box& uv);
  /// The corners are on the screen already.
  void Triangle(const Texture* texture, Corner a, Corner b, Corner c, const Paint& paint);
  /// One line of text, sharp at whatever size `toScreen` gives it. `pen` is the left end of its baseline. With an
  /// `outline` (in the unit of `fontSize`) it draws only a stroke that reaches so far out; draw the letters over it.
  void Text(Font& font, std::u32string_view line, float fontSize, const Affine& toScreen, Vec2 pen, Color color,
            float outline = 0);

  /// Until the matching `PopClip`, draws only inside this box of the screen and the clips around it.
  void PushClip(const Box& box);
  void PopClip();

 private:
  void Add(DrawShape& shape, const Paint& paint);

  DrawList& list;
  PixelRect clip;
  std::vector<PixelRect> outerClips;
};

}  // namespace ember
