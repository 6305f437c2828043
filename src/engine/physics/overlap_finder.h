#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/physics/collider_list.h"
#include "engine/physics/slot_tree.h"
#include "engine/scene/layers.h"

namespace ember {

/// Finds the colliders that overlap and whose layers meet. Of two layers the more crowded one searches the other, so
/// thousands of shots never search among shots, and no tree is kept of them.
class OverlapFinder {
 public:
  using Pair = std::pair<Collider*, Collider*>;

  /// Reads which layers meet from content/layers.yaml.
  OverlapFinder();

  /// Each pair comes once. The answer is valid until the next call.
  const std::vector<Pair>& Find(ColliderList& colliders);
  /// Forgets the last answer and gives its room back to the heap.
  void Release();

  /// For each layer, those with which it makes no contact for now.
  std::array<LayerMask, Layers::kMax> suspended{};

 private:
  /// The colliders of one layer as they stand in this step.
  struct Crowd {
    void Clear();
    void Add(Collider& collider);
    const SlotTree& Tree();

    std::vector<Collider*> colliders;
    std::vector<Shape> shapes;
    std::vector<Box> bounds;
    Box allBounds;
    SlotTree tree;
    bool treeIsFresh = false;
  };

  void Search(const Crowd& seekers, Crowd& targets);

  std::vector<std::pair<int, int>> meetingLayers_;
  LayerMask layersThatMeet_ = 0;
  std::array<Crowd, Layers::kMax> crowds_;
  std::vector<int> candidates_;
  std::vector<Pair> pairs_;
};

}  // namespace ember
