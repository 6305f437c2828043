#pragma once

#include <string>
#include <string_view>

namespace ember {

class Node;
class Reader;

/// A clip, named as in content: "ui/click". May be none. It is cheap to copy and holds no samples.
class Sound {
 public:
  /// None when the build made no such clip.
  static Sound Named(std::string_view name);
  void Read(const Node& node, const Reader& reader);

  explicit operator bool() const { return clip_ != &kNone; }
  bool operator==(const Sound&) const = default;

  const std::string& Name() const { return clip_->name; }
  const std::string& File() const { return clip_->file; }
  double Seconds() const { return clip_->seconds; }

 private:
  struct Clip {
    std::string name;
    std::string file;
    double seconds = 0;
  };
  static const Clip kNone;

  const Clip* clip_ = &kNone;
};

}  // namespace ember
