#include "platform/graphics/bitmap.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>

#include "platform/graphics/pixel_lanes.h"
#include "platform/graphics/sdl_surface.h"

namespace ember {
namespace {

/// From four pixels whose bytes are red, green, blue and alpha.
PixelLanes Premultiplied(PixelLanes bytes) {
  const PixelLanes opaque = 0xff000000 | (bytes & 0xff00) | (bytes << 16 & 0xff0000) | (bytes >> 16 & 255);
  const ChannelLanes alpha = OutOf256(BothChannels(bytes >> 24));
  return PackScaled(RedBlue(opaque) * alpha, AlphaGreen(opaque) * alpha);
}

/// Pure light has colour but no alpha, which a PNG cannot hold, so it gets as much alpha as it is bright.
Pixel Straight(Pixel pixel) {
  const Pixel alpha = std::max({pixel >> 24, pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255});
  if (alpha == 0) return 0;
  const auto scaled = [&](int shift) { return (((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift; };
  return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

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

/// SDL_image counts its users without a lock, and so pictures are decoded side by side only after this.
void StartDecoder() {
  static std::once_flag started;
  std::call_once(started, [] { IMG_Init(IMG_INIT_PNG); });
}

}  // namespace

Bitmap Bitmap::LoadPng(const std::string& path) {
  StartDecoder();
  Surface file(IMG_Load(path.c_str()));
  if (file && file->format->format != SDL_PIXELFORMAT_ABGR8888) {
    file.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  }
  if (!file) throw std::runtime_error(fmt::format("cannot read the picture {}: {}", path, SDL_GetError()));

  Bitmap bitmap(file->w, file->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* in = static_cast<const Pixel*>(file->pixels) + y * (file->pitch / kBytesPerPixel);
    Pixel* out = bitmap.Row(y);
    int x = 0;
    for (; x + kLanes <= bitmap.width; x += kLanes) StoreLanes(out + x, Premultiplied(LoadLanes(in + x)));
    for (; x < bitmap.width; ++x) out[x] = Premultiplied(PixelLanes{in[x]})[0];
  }
  return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
  Bitmap straight = *this;
  for (Pixel& pixel : straight.pixels) pixel = Straight(pixel);
  const Surface surface = SurfaceOver(straight);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
  }
}

void Bitmap::Reset(int newWidth, int newHeight, Pixel fill) {
  width = newWidth;
  height = newHeight;
  pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = Row(2 * y);
    const Pixel* lower = Row(std::min(2 * y + 1, height - 1));
    Pixel* out = half.Row(y);
    int x = 0;
    for (; 2 * (x + kLanes) <= width; x += kLanes) StoreLanes(out + x, Means(upper + 2 * x, lower + 2 * x));
    for (; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      const std::array<Pixel, 2 * kLanes> above{upper[2 * x], upper[right]};
      const std::array<Pixel, 2 * kLanes> below{lower[2 * x], lower[right]};
      out[x] = Means(above.data(), below.data())[0];
    }
  }
  return half;
}

}  // namespace ember
