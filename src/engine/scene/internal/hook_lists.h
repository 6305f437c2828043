#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// Who gets `OnFrame`, `OnLateFrame` and `OnPhysicsStep`: by rank, and within a rank in the order of joining.
class HookLists {
 public:
  /// Works out each type's rank from what the schemas declare.
  HookLists();

  /// A component that is switched off need not leave: the next `Run` drops it.
  void Join(Component& component);
  void Leave(Component& component);
  void Run(Hook hook);

 private:
  static constexpr int kHookCount = 3;
  using List = std::vector<Component*>;

  List& ListOf(const Component& component, int hook);
  template <Hook Which>
  static void RunList(List& list);

  std::vector<std::array<List, kHookCount>> ranks_;  ///< Indexed by minus the rank.
};

}  // namespace ember
