/*
 * Writes and reads a picture as a fixed header followed by two Zstandard blocks, the full size and
 * the half size. The header gives the sizes, so the dimensions can be read without decompressing
 * and the half picture can be reached by skipping the full one. Reading checks the header before
 * it allocates memory by it.
 */
#include "platform/graphics/packed_picture.h"

#include <zstd.h>

#include <array>
#include <fstream>
#include <span>
#include <stdexcept>

namespace ember {
namespace {

constexpr std::array<char, 4> kSignature{'E', 'P', 'X', '1'};
constexpr int kLongestSide = 8192;
// Matters for writing alone; reading works with any level.
constexpr int kCompressionLevel = 3;

/// The two compressed pictures follow it, the full one first.
struct Header {
  std::array<char, 4> signature = kSignature;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t fullBytes = 0;
  std::uint32_t halfBytes = 0;
};

std::size_t BytesOf(const Bitmap& picture) { return std::span(picture.pixels).size_bytes(); }

std::string Compress(const Bitmap& picture) {
  // The bound is the worst case for this many bytes, so the compressed data always fits; the
  // string is then cut to the real size.
  std::string packed(ZSTD_compressBound(BytesOf(picture)), '\0');
  const std::size_t size =
      ZSTD_compress(packed.data(), packed.size(), picture.pixels.data(), BytesOf(picture), kCompressionLevel);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  packed.resize(size);
  return packed;
}

// Leaves the stream at the start of the full picture, on which `Read` relies. A file that did not
// open fails the first read and gives none as well.
std::optional<Header> ReadHeader(std::istream& file) {
  Header header;
  const auto isSide = [](int pixels) { return pixels > 0 && pixels <= kLongestSide; };
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (header.signature != kSignature || !isSide(header.width) || !isSide(header.height)) return std::nullopt;
  return header;
}

}  // namespace

void PackedPicture::Write(const std::string& path, const Bitmap& picture) {
  const std::string full = Compress(picture);
  // `Read` rounds odd sides up, so `Halved` has to as well: 5 by 3 becomes 3 by 2.
  const std::string half = Compress(picture.Halved());
  const Header header{.width = picture.width,
                      .height = picture.height,
                      .fullBytes = static_cast<std::uint32_t>(full.size()),
                      .halfBytes = static_cast<std::uint32_t>(half.size())};
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header) << full << half;
  // Flushing first brings out errors that buffering would hide. A file that could not be opened
  // also ends up here.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

std::optional<glm::ivec2> PackedPicture::ReadSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::optional<Header> header = ReadHeader(file);
  if (!header) return std::nullopt;
  return glm::ivec2(header->width, header->height);
}

Bitmap PackedPicture::Read(const std::string& path, bool halved) {
  const auto failure = [&] { return std::runtime_error("the picture " + path + " is missing or damaged"); };
  std::ifstream file(path, std::ios::binary);
  const std::optional<Header> header = ReadHeader(file);
  if (!header) throw failure();
  Bitmap picture(halved ? (header->width + 1) / 2 : header->width, halved ? (header->height + 1) / 2 : header->height);
  const std::uint32_t packedBytes = halved ? header->halfBytes : header->fullBytes;
  // `Write` cannot produce more than this, so a larger count means damage and is refused before
  // memory is taken for it.
  if (packedBytes > ZSTD_compressBound(BytesOf(picture))) throw failure();

  std::string packed(packedBytes, '\0');
  if (halved) file.seekg(header->fullBytes, std::ios::cur);
  // On an error Zstandard returns a code near the top of the range, which no picture size reaches,
  // so one comparison catches both errors and short data.
  if (!file.read(packed.data(), packedBytes) ||
      ZSTD_decompress(picture.pixels.data(), BytesOf(picture), packed.data(), packed.size()) != BytesOf(picture)) {
    throw failure();
  }
  return picture;
}

}  // namespace ember
