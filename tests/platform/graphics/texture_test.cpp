#include "platform/graphics/texture.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(Texture, IsDecodedOnlyWhenDrawnAndReleasedOnceUnused) {
  const auto letTimePass = [] {
    Texture::EndFrame();
    Texture::EndFrame();
  };
  letTimePass();
  Texture::ReleaseUnused();
  EXPECT_EQ(Texture::Find("effects/no_such_picture"), nullptr);
  const Texture* glow = Texture::Find("effects/glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(Texture::CachedBytes(), 0U);

  glow->MarkDrawn();
  const Bitmap half = glow->Level(1).bitmap;
  EXPECT_EQ(half.width, glow->Width() / 2);
  Texture::ReleaseUnused();
  EXPECT_EQ(Texture::CachedBytes(), half.pixels.size() * sizeof(Pixel));

  letTimePass();
  Texture::ReleaseUnused();
  EXPECT_EQ(Texture::CachedBytes(), 0U);
  EXPECT_EQ(glow->Level(1).bitmap.pixels, half.pixels);
}

}  // namespace
}  // namespace ember
