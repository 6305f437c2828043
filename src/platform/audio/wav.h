#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ember {

/// A 16-bit PCM file as the build renders it.
struct Wav {
  /// Reads no samples. None when the file is missing, or is something else.
  static std::optional<Wav> ReadHeader(const std::string& file);
  /// All of it, or a stretch.
  static std::optional<Wav> Read(const std::string& file, size_t firstFrame = 0, size_t mostFrames = SIZE_MAX);

  double Seconds() const { return static_cast<double>(frames) / rate; }

  int channels = 0;
  int rate = 0;
  size_t frames = 0;
  /// The channels are interleaved.
  std::vector<int16_t> samples;
};

}  // namespace ember
