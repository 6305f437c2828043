#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ember {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The layers are the keys of the map in content/layers.yaml, in order, after "Default", which is always layer 0.
class Layers {
 public:
  static constexpr int kMax = 32;

  /// -1 for an unknown name.
  static int Find(std::string_view name);
  /// Throws for an unknown name.
  static int Index(std::string_view name);
  static LayerMask Mask(std::initializer_list<std::string_view> names);
  static const std::string& Name(int layer);
  static int Count();
};

}  // namespace ember
