#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/loading/expansion.h"

namespace ember {

/// A file of content/scenes/, or a row of a table in content/levels/: parameters for the table's `base`.
struct SceneSource {
  std::string name;
  std::string file;
  Parameters arguments;
};

std::optional<SceneSource> FindScene(std::string_view name);
std::vector<std::string> AllSceneNames();

}  // namespace ember
