#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "platform/graphics/bitmap.h"

namespace ember {

inline constexpr int kBytesPerPixel = sizeof(Pixel);

/// Lets a `unique_ptr` own something that a C function frees.
template <auto Free>
struct FreedBy {
  void operator()(auto* resource) const { Free(resource); }
};

using Surface = std::unique_ptr<SDL_Surface, FreedBy<SDL_FreeSurface>>;

/// A surface that borrows the bitmap's pixels.
inline Surface SurfaceOver(Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                    bitmap.width * kBytesPerPixel, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace ember
