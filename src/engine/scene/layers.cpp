/*
 * Translates layer names into indexes and bit masks and back. Find answers an unknown name with
 * -1, whereas Index throws, and so does Mask, which builds on it.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/scene/system.h"

namespace ember {
namespace {

struct LayerNames : System {
  LayerNames() {
    if (!Content::Exists("layers")) return;
    for (const auto& [name, value] : Content::File("layers").Entries()) {
      // A key that repeats the first name is skipped, so that layer is not listed twice.
      if (name != names.front()) names.push_back(name);
      if (names.size() > Layers::kMax) value.Fail("expected 32 layers at most");
    }
  }

  std::vector<std::string> names{"Default"};
};

}  // namespace

int Layers::Find(std::string_view name) {
  const auto& names = Use<LayerNames>().names;
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int Layers::Index(std::string_view name) {
  const int layer = Find(name);
  if (layer < 0) throw std::invalid_argument("unknown layer \"" + std::string(name) + "\"");
  return layer;
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  // Layers 0 and 3 give 1 | 8 = 9, and an empty list gives 0. The shifted one is unsigned, so
  // layer 31 fits too.
  for (const std::string_view name : names) mask |= LayerMask{1} << Index(name);
  return mask;
}

const std::string& Layers::Name(int layer) { return Use<LayerNames>().names.at(layer); }

int Layers::Count() { return static_cast<int>(Use<LayerNames>().names.size()); }

}  // namespace ember
