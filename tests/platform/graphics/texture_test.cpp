/*
 * Checks that a texture's pixels count as cached memory only from the time a level is asked for
 * until it goes unused, and that a packed picture returns its full and halved sizes or throws when
 * cut short.
 */
#include "platform/graphics/texture.h"

#include <gtest/gtest.h>

#include "platform/graphics/packed_picture.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

TEST(Texture, IsDecodedOnlyWhenDrawnAndReleasedOnceUnused) {
  const auto letTimePass = [] {
    Texture::EndFrame();
    Texture::EndFrame();
  };
  // Drops what earlier tests in the same process may have left cached, as the byte counts below
  // are totals.
  letTimePass();
  Texture::ReleaseUnused();
  EXPECT_EQ(Texture::Find("effects/no_such_picture"), nullptr);
  const Texture* glow = Texture::Find("effects/glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(Texture::CachedBytes(), 0U);

  glow->MarkDrawn();
  // A copy, so it can still be compared after the cached pixels are released.
  const Bitmap half = glow->Level(1).bitmap;
  EXPECT_EQ(half.width, glow->Width() / 2);
  Texture::ReleaseUnused();
  EXPECT_EQ(Texture::CachedBytes(), half.pixels.size() * sizeof(Pixel));

  letTimePass();
  Texture::ReleaseUnused();
  EXPECT_EQ(Texture::CachedBytes(), 0U);
  EXPECT_EQ(glow->Level(1).bitmap.pixels, half.pixels);
}

TEST(PackedPicture, KeepsBothSizesAndRefusesADamagedFile) {
  const TempFolder folder;
  const std::string file = folder / "picture";
  // Odd sides make the halving deal with a leftover column and row.
  Bitmap picture(13, 7);
  // The largest product, 90 * 0x010305, stays below 0x1000000, so the top byte remains 0xff and
  // every pixel differs.
  for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = 0xff000000 | i * 0x010305;
  EXPECT_FALSE(PackedPicture::ReadSize(file));

  PackedPicture::Write(file, picture);
  EXPECT_EQ(PackedPicture::ReadSize(file), glm::ivec2(13, 7));
  EXPECT_EQ(PackedPicture::Read(file, false).pixels, picture.pixels);
  EXPECT_EQ(PackedPicture::Read(file, true).pixels, picture.Halved().pixels);

  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
  EXPECT_THROW(PackedPicture::Read(file, true), std::runtime_error);
}

}  // namespace
}  // namespace ember
