/*
 * Loads a PNG into premultiplied pixels and writes such pixels back with straight colour. Loading
 * hands the bytes of the whole file to a libpng reader, which converts the samples as it decodes
 * and premultiplies them row by row. Errors from libpng come out as exceptions, to which loading
 * adds the path.
 */
#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "platform/files.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pixel_lanes.h"

namespace ember {
namespace {

constexpr png_uint_32 kLongestSide = 8192;

// Alpha is first set to 255, so that scaling it gives back the alpha itself: 128 becomes the
// factor 129, and (255 * 129 + 128) >> 8 is 128 again.
PixelLanes Premultiplied(PixelLanes pixels) {
  const ChannelLanes alpha = OutOf256(BothChannels(pixels >> 24));
  return PackScaled(RedBlue(pixels) * alpha, AlphaGreen(pixels | 0xff000000) * alpha);
}

/// Pure light has colour but no alpha, which a PNG cannot hold, so it gets as much alpha as it is bright.
Pixel Straight(Pixel pixel) {
  // Taking the largest channel keeps the quotients below within 255. 0x00402010 gets the alpha
  // 0x40 and becomes 0x40ff8040, which loads again as 0x40402010.
  const Pixel alpha = std::max({pixel >> 24, pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255});
  if (alpha == 0) return 0;
  const auto scaled = [&](int shift) { return (((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift; };
  return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

class PngReader {
 public:
  explicit PngReader(std::string_view bytes) : unread(bytes) {}
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

  Bitmap Read() {
    ReadHeader();
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    Bitmap bitmap(width, height);
    // Premultiplying works on groups of four and may run three pixels past the width, so a row is
    // decoded here and then copied, rather than written straight into the bitmap.
    std::vector<Pixel> row(width + kLanes);
    for (int y = 0; y < height; ++y) {
      ReadRow(row.data(), width);
      std::copy_n(row.data(), width, bitmap.Row(y));
    }
    return bitmap;
  }

 private:
  // An error handler must not return to libpng, and throwing meets that.
  static void Fail(png_structp /*png*/, const char* problem) { throw std::runtime_error(problem); }

  static void Supply(png_structp png, png_bytep out, size_t count) {
    std::string_view& unread = static_cast<PngReader*>(png_get_io_ptr(png))->unread;
    if (unread.size() < count) Fail(png, "it is cut short");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(out), count));
  }

  void ReadHeader() {
    png_set_read_fn(png, this, Supply);
    // The limits must be set before the header is read, since that is when libpng checks the size.
    png_set_user_limits(png, kLongestSide, kLongestSide);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) Fail(png, "it is interlaced");
    // Palettes, greys and 16-bit samples all end up as four bytes in the order blue, green, red,
    // alpha, which a little-endian machine reads as 0xAARRGGBB. Pictures without alpha get 255.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 255, PNG_FILLER_AFTER);
  }

  /// `row` has room for a whole last group of pixels.
  void ReadRow(Pixel* row, int width) {
    png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
    for (int x = 0; x < width; x += kLanes) StoreLanes(row + x, Premultiplied(LoadLanes(row + x)));
  }

  std::string_view unread;
  // `info` is made from `png`, so the two must stay declared in this order.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, nullptr);
  png_infop info = png_create_info_struct(png);
};

}  // namespace

Bitmap Bitmap::LoadPng(const std::string& path) {
  try {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw std::runtime_error("there is no such file");
    return PngReader(*bytes).Read();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot read the picture {}: {}", path, error.what()));
  }
}

void Bitmap::SavePng(const std::string& path) const {
  std::vector<Pixel> straight(pixels.size());
  std::ranges::transform(pixels, straight.begin(), Straight);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, path.c_str(), 0, straight.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path, image.message));
  }
}

}  // namespace ember
