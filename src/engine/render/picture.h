#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace ember {

class Node;
class Reader;
class Texture;

inline constexpr float kPixelsPerUnit = 192;

/// A drawing of content/art, what an off-screen camera sees, or none. Content writes its name: `ships/falcon`.
class Picture {
 public:
  Picture() = default;
  explicit Picture(std::shared_ptr<const Texture> texture) : texture(std::move(texture)) {}
  /// Throws when there is no such picture.
  static Picture Named(std::string_view name);
  static bool Exists(std::string_view name);

  void Read(const Node& node, const Reader& reader);

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Picture&) const = default;
  /// Null for none.
  const Texture* Get() const { return texture.get(); }
  /// In pixels; zero for none.
  Vec2 Size() const;
  /// Empty unless it is a drawing.
  const std::string& Name() const;

 private:
  /// Owns nothing in the case of a drawing, which makes copies free.
  std::shared_ptr<const Texture> texture;
};

}  // namespace ember
