#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <array>

#include "platform/graphics/pixel_lanes.h"

namespace ember {
namespace {

/// The means of four blocks of two by two, from eight pixels of each of two rows.
PixelLanes Means(const Pixel* upper, const Pixel* lower) {
  ChannelLanes redBlue{};
  ChannelLanes alphaGreen{};
  for (const Pixel* row : {upper, lower}) {
    const PixelLanes even = __builtin_shufflevector(LoadLanes(row), LoadLanes(row + kLanes), 0, 2, 4, 6);
    const PixelLanes odd = __builtin_shufflevector(LoadLanes(row), LoadLanes(row + kLanes), 1, 3, 5, 7);
    redBlue += RedBlue(even) + RedBlue(odd);
    alphaGreen += AlphaGreen(even) + AlphaGreen(odd);
  }
  return PackScaled(redBlue * 64, alphaGreen * 64);
}

void HalveRows(const Pixel* upper, const Pixel* lower, int width, Pixel* out) {
  int x = 0;
  for (; x + 2 * kLanes <= width; x += 2 * kLanes) StoreLanes(out + x / 2, Means(upper + x, lower + x));
  for (; x < width; x += 2) {
    const int right = std::min(x + 1, width - 1);
    const std::array<Pixel, size_t{2} * kLanes> above{upper[x], upper[right]};
    const std::array<Pixel, size_t{2} * kLanes> below{lower[x], lower[right]};
    out[x / 2] = Means(above.data(), below.data())[0];
  }
}

}  // namespace

void Bitmap::Reset(int newWidth, int newHeight, Pixel fill) {
  const bool isNew = pixels.empty();
  width = newWidth;
  height = newHeight;
  pixels.resize(static_cast<std::size_t>(width) * height);
  if (pixels.empty() || (fill == 0 && isNew)) return;
  // Copying a row is several times faster than the loop that the compiler makes of a fill.
  std::fill_n(Row(0), width, fill);
  for (int y = 1; y < height; ++y) std::copy_n(Row(0), width, Row(y));
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) HalveRows(Row(2 * y), Row(std::min(2 * y + 1, height - 1)), width, half.Row(y));
  return half;
}

}  // namespace ember
