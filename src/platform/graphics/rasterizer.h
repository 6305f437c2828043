#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/draw_list.h"

namespace ember {

struct TextureLevel;

/// Draws without a GPU, with the same filtering and blending. Each row of a shape is first sampled from its texture
/// and then blended, both four pixels at a time.
class Rasterizer {
 public:
  /// The target takes the list's size.
  void Draw(const DrawList& list, Bitmap& target);

 private:
  struct TexelMap;

  void DrawUpright(const DrawShape& shape, const TextureLevel& level, const TexelMap& map, Bitmap& target);
  void DrawSlanted(const DrawShape& shape, const TextureLevel& level, const TexelMap& map, Bitmap& target);
  void DrawPlain(const DrawShape& shape, Bitmap& target);
  void SampleColumns(int begin, int end);

  /// The row about to be blended.
  std::vector<Pixel> samples;
  /// For an upright shape: two texture rows mixed into one, and for each pixel column the left one of the two texels
  /// it lies between and the right one's share.
  std::vector<Pixel> texelRow;
  std::vector<std::int32_t> columns;
  std::vector<std::uint32_t> columnWeights;
};

}  // namespace ember
