/*
 * Reads WAV files whose samples follow directly on a fixed 44-byte header. ReadHeader and Read
 * share one check of that header, and Read then loads the wanted stretch of frames.
 */
#include "platform/audio/wav.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

namespace ember {
namespace {

struct Header {
  char riff[4];
  uint32_t riffSize;
  char waveFormat[8];
  uint32_t formatSize;
  uint16_t encoding;
  uint16_t channels;
  uint32_t rate;
  uint32_t bytesPerSecond;
  uint16_t frameSize;
  uint16_t bits;
  char data[4];
  uint32_t dataSize;
};
// The header is filled straight from the file's bytes, which works only without padding and on a
// little-endian machine.
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

constexpr uint16_t kPcm = 1;

std::optional<Wav> ReadHeaderFrom(std::istream& stream) {
  Header header{};
  if (!stream.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  const bool valid = std::memcmp(header.waveFormat, "WAVEfmt ", sizeof header.waveFormat) == 0 &&
                     std::memcmp(header.data, "data", sizeof header.data) == 0 && header.encoding == kPcm &&
                     header.bits == 16 && (header.channels == 1 || header.channels == 2) && header.rate > 0;
  if (!valid) return std::nullopt;
  // A frame holds one sample for each channel: 176400 bytes of stereo are 176400 / 2 / 2 = 44100
  // frames.
  return Wav{header.channels, static_cast<int>(header.rate), header.dataSize / sizeof(int16_t) / header.channels};
}

}  // namespace

std::optional<Wav> Wav::ReadHeader(const std::string& file) {
  std::ifstream stream(file, std::ios::binary);
  return ReadHeaderFrom(stream);
}

std::optional<Wav> Wav::Read(const std::string& file, size_t firstFrame, size_t mostFrames) {
  std::ifstream stream(file, std::ios::binary);
  std::optional<Wav> wav = ReadHeaderFrom(stream);
  // Starting exactly at the end is allowed and gives a Wav of no frames, not none.
  if (!wav || firstFrame > wav->frames) return std::nullopt;
  wav->frames = std::min(wav->frames - firstFrame, mostFrames);
  stream.seekg(static_cast<std::streamoff>(firstFrame * wav->channels * sizeof(int16_t)), std::ios::cur);
  wav->samples.resize(wav->frames * wav->channels);
  stream.read(reinterpret_cast<char*>(wav->samples.data()), wav->samples.size() * sizeof(int16_t));
  // A file shorter than its header promises fails the read and gives none.
  return stream ? std::move(wav) : std::nullopt;
}

}  // namespace ember
