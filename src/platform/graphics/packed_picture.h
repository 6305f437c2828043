#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/graphics/bitmap.h"

namespace ember {

/// The file in which the build leaves a picture: its pixels as they are drawn, at full and at half size, compressed
/// with Zstandard. It loads over ten times faster than a PNG does.
struct PackedPicture {
  static constexpr const char* kExtension = ".pixels";

  /// Throws when the file cannot be written.
  static void Write(const std::string& path, const Bitmap& picture);
  /// None when there is no such file, or it is of another kind.
  static std::optional<glm::ivec2> ReadSize(const std::string& path);
  /// Throws when the file is missing or damaged.
  static Bitmap Read(const std::string& path, bool halved);
};

}  // namespace ember
