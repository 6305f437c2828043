#pragma once

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/draw_list.h"

namespace ember {

/// By how much two pixels differ in the channel where they differ most.
inline int Difference(Pixel a, Pixel b) {
  int most = 0;
  for (const int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
  return most;
}

inline int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int most = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) most = std::max(most, Difference(a.pixels[i], b.pixels.at(i)));
  return most;
}

/// Judged by a sample of the pixels.
inline double MeanDifference(const Bitmap& a, const Bitmap& b) {
  constexpr size_t kStride = 37;
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); i += kStride) sum += Difference(a.pixels[i], b.pixels.at(i));
  return sum * kStride / static_cast<double>(a.pixels.size());
}

/// The box round all pixels that are not black.
inline PixelRect InkOf(const Bitmap& bitmap) {
  PixelRect ink{bitmap.width, bitmap.height, 0, 0};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if ((bitmap.At(x, y) & 0xffffff) == 0) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
    }
  }
  return ink;
}

}  // namespace ember
