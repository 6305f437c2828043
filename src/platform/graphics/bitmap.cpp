#include "platform/graphics/bitmap.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/graphics/sdl_surface.h"

namespace ember {
namespace {

constexpr Pixel kEvenBytes = 0x00ff00ff;

Pixel Premultiplied(Pixel pixel) {
  const Pixel alpha = pixel >> 24;
  if (alpha == 255) return pixel;
  if (alpha == 0) return 0;
  const auto scaled = [&](int shift) { return (((pixel >> shift & 255) * alpha + 127) / 255) << shift; };
  return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

/// Pure light has colour but no alpha, which a PNG cannot hold, so it gets as much alpha as it is bright.
Pixel Straight(Pixel pixel) {
  const Pixel alpha = std::max({pixel >> 24, pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255});
  if (alpha == 0) return 0;
  const auto scaled = [&](int shift) { return (((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift; };
  return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto mean = [&](int shift) {
    const Pixel sum =
        (a >> shift & kEvenBytes) + (b >> shift & kEvenBytes) + (c >> shift & kEvenBytes) + (d >> shift & kEvenBytes);
    return ((sum + 0x00020002) >> 2 & kEvenBytes) << shift;
  };
  return mean(0) | mean(8);
}

/// SDL_image counts its users without a lock, and so pictures are decoded side by side only after this.
void StartDecoder() {
  static std::once_flag started;
  std::call_once(started, [] { IMG_Init(IMG_INIT_PNG); });
}

}  // namespace

Bitmap Bitmap::LoadPng(const std::string& path) {
  StartDecoder();
  const Surface file(IMG_Load(path.c_str()));
  if (!file) throw std::runtime_error(fmt::format("cannot read the picture {}: {}", path, SDL_GetError()));

  Bitmap bitmap(file->w, file->h);
  const Surface converted(file->format->palette ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                                : nullptr);
  const SDL_Surface& source = converted ? *converted : *file;
  if (SDL_ConvertPixels(source.w, source.h, source.format->format, source.pixels, source.pitch,
                        SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * kBytesPerPixel) != 0) {
    throw std::runtime_error(fmt::format("cannot convert the picture {}: {}", path, SDL_GetError()));
  }
  for (Pixel& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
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
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      out[x] = Mean(upper[2 * x], upper[right], lower[2 * x], lower[right]);
    }
  }
  return half;
}

}  // namespace ember
