#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace ember {

/// A texture's pixels at one size: level 0 is the full size, and each further level is half the one before.
struct TextureLevel {
  /// The columns of a row from its first to just past its last pixel that is not transparent.
  struct Span {
    int begin = 0;
    int end = 0;
  };

  explicit TextureLevel(Bitmap pixels);

  Bitmap bitmap;
  std::vector<Span> spans;
  /// Never repeats, so that a back end can key its own copy by it.
  std::uint64_t id;
};

/// Something to draw with. One that comes from a file is decoded only when, and only at the sizes that, it is drawn.
class Texture {
 public:
  static constexpr int kLevels = 6;

  explicit Texture(Bitmap pixels);

  /// The built picture `name` ("ships/falcon"), or null when there is none. It lives as long as the program.
  static const Texture* Find(std::string_view name);
  /// Ends a frame for the texture cache, which then lets go of what is longest unused if it holds too much.
  static void EndFrame();
  /// Lets go of the pixels of all pictures that the latest frame did not draw. They come back when needed.
  static void ReleaseUnused();
  /// The memory that decoded pictures take.
  static std::size_t CachedBytes();

  int Width() const { return width; }
  int Height() const { return height; }
  /// Empty unless it comes from a file.
  const std::string& Name() const { return name; }
  /// Changes whenever the picture does.
  std::uint64_t Revision() const { return name.empty() ? levels[0]->id : 0; }
  /// Keeps the pixels from being released in this frame.
  void MarkDrawn() const;

  bool HasLevel(int level) const { return levels[level] != nullptr; }
  const TextureLevel& Level(int level) const;
  /// Gives a texture that comes from no file new pixels.
  void Replace(Bitmap pixels);

 private:
  Texture(std::string name, int width, int height);
  Bitmap Decode(bool halved) const;
  std::size_t Bytes() const;
  static void ReleaseDownTo(std::size_t bytes);

  std::string name;
  int width = 0;
  int height = 0;
  mutable std::array<std::unique_ptr<TextureLevel>, kLevels> levels;
  mutable std::uint64_t lastDrawn = 0;
};

}  // namespace ember
