#pragma once

#include <cstdint>
#include <cstring>

#include "platform/graphics/bitmap.h"

namespace ember {

/// Arithmetic on four pixels at once, in the compiler's portable vector types.
inline constexpr int kLanes = 4;
using PixelLanes = std::uint32_t __attribute__((vector_size(16)));
using IntLanes = std::int32_t __attribute__((vector_size(16)));
using FloatLanes = float __attribute__((vector_size(16)));
/// Two of the four channels of each pixel, widened so that they can be multiplied by up to 256.
using ChannelLanes = std::uint16_t __attribute__((vector_size(16)));

inline PixelLanes LoadLanes(const Pixel* from) {
  PixelLanes lanes;
  std::memcpy(&lanes, from, sizeof lanes);
  return lanes;
}
inline void StoreLanes(Pixel* to, PixelLanes lanes) { std::memcpy(to, &lanes, sizeof lanes); }

inline bool AllZero(PixelLanes lanes) {
  using Halves = std::uint64_t __attribute__((vector_size(16)));
  return (Halves(lanes)[0] | Halves(lanes)[1]) == 0;
}

inline ChannelLanes RedBlue(PixelLanes pixels) { return ChannelLanes(pixels) & 255; }
inline ChannelLanes AlphaGreen(PixelLanes pixels) { return ChannelLanes(pixels) >> 8; }
/// One factor for each pixel, given to both of its channels.
inline ChannelLanes BothChannels(PixelLanes factors) { return ChannelLanes(factors | factors << 16); }

/// Packs channels that were multiplied by factors out of 256.
inline PixelLanes PackScaled(ChannelLanes redBlue, ChannelLanes alphaGreen) {
  return PixelLanes((redBlue + 128) >> 8 | ((alphaGreen + 128) & 0xff00));
}

/// `weight` is the share of `b`, out of 256.
inline PixelLanes Mix(PixelLanes a, PixelLanes b, ChannelLanes weight) {
  const ChannelLanes rest = 256 - weight;
  return PackScaled(RedBlue(a) * rest + RedBlue(b) * weight, AlphaGreen(a) * rest + AlphaGreen(b) * weight);
}

/// Factors from 0 to 255 as factors out of 256.
inline ChannelLanes OutOf256(ChannelLanes factors) { return factors + (factors >> 7); }

inline PixelLanes Modulate(PixelLanes pixels, PixelLanes tint) {
  return PackScaled(RedBlue(pixels) * OutOf256(RedBlue(tint)), AlphaGreen(pixels) * OutOf256(AlphaGreen(tint)));
}

inline PixelLanes AddSaturated(PixelLanes a, PixelLanes b) {
  using Bytes = std::uint8_t __attribute__((vector_size(16)));
  const Bytes sum = Bytes(a) + Bytes(b);
  return PixelLanes(sum | Bytes(sum < Bytes(a)));
}

inline PixelLanes Over(PixelLanes source, PixelLanes target) {
  const ChannelLanes showing = 256 - OutOf256(BothChannels(source >> 24));
  return AddSaturated(source, PackScaled(RedBlue(target) * showing, AlphaGreen(target) * showing));
}

}  // namespace ember
