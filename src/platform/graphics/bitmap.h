#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ember {

/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

/// Pixels in memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0) { Reset(width, height, fill); }

  /// Throws when the file is missing or is no PNG.
  static Bitmap LoadPng(const std::string& path);
  /// Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

  void Reset(int newWidth, int newHeight, Pixel fill = 0);
  /// Half the size (rounded up), each pixel the mean of four.
  Bitmap Halved() const;
  Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  Pixel At(int x, int y) const { return Row(y)[x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace ember
