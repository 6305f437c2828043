#pragma once

#include <array>

#include "engine/scene/component.h"

namespace ember {

/// The panel between the map and a level, on which boosters are reserved for the battle.
class BeforePlay : public Component {
 public:
  static inline Ref<BeforePlay> intance;

  void CancelAllPurchases() {}

  /// By booster index: is it reserved?
  std::array<bool, 10> buttonStatus{};
};

}  // namespace ember
