#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace ember {

/// The files of content/. A name is a path from that folder without ".yaml". Each file is parsed once, on first use.
class Content {
 public:
  static bool Exists(std::string_view name);
  /// The file as it is written.
  static const Node& File(std::string_view name);
  /// The file with every `include` filled in.
  static Node Data(std::string_view name);
  /// The names of the files in a folder, sorted.
  static std::vector<std::string> List(std::string_view folder, bool withSubfolders = true);

  /// Adds a file, or hides one, for the life of this engine. For tests and tools.
  static void AddFile(const std::string& name, const std::string& yaml);

  /// While the scene that asks lasts, reads and expands a little in each frame of what later scenes will want.
  static void PrepareWhileIdle();
  /// Where the build put an asset such as "art/ships/ship0_0.png".
  static std::string AssetPath(std::string_view file);
};

}  // namespace ember
