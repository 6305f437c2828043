#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector.h"

class b2DynamicTree;

namespace ember {

/// Finds which of a list of boxes may touch a given one. Boxes are known by their place in the list.
class SlotTree {
 public:
  SlotTree();
  ~SlotTree();

  /// Costs little while most boxes stay near where they were the last time.
  void Update(std::span<const Box> boxes);
  /// Replaces the contents of `slots`. It may also name boxes that are merely close.
  void Query(const Box& box, std::vector<int>& slots) const;

 private:
  std::unique_ptr<b2DynamicTree> tree_;
  std::vector<int> proxies_;
};

}  // namespace ember
