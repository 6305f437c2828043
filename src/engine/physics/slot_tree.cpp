/*
 * Keeps one Box2D proxy for each place in the list and stores the place itself as the proxy's user
 * data, so a query yields places without a lookup. Proxies are added and dropped only at the end,
 * which keeps each one tied to its place.
 */
#include "engine/physics/slot_tree.h"

#include <box2d/b2_dynamic_tree.h>

#include <bit>
#include <cstdint>

namespace ember {
namespace {

b2AABB ToBox2d(const Box& box) { return {{box.min.x, box.min.y}, {box.max.x, box.max.y}}; }

struct SlotCollector {
  bool QueryCallback(int proxy) {
    slots.push_back(static_cast<int>(std::bit_cast<std::uintptr_t>(tree.GetUserData(proxy))));
    // Returning true lets the query go on; false would end it at this box.
    return true;
  }

  const b2DynamicTree& tree;
  std::vector<int>& slots;
};

}  // namespace

SlotTree::SlotTree() : tree_(std::make_unique<b2DynamicTree>()) {}
// Defined here, where b2DynamicTree is a complete type, as the unique_ptr needs to delete it.
SlotTree::~SlotTree() = default;

void SlotTree::Update(std::span<const Box> boxes) {
  for (; proxies_.size() > boxes.size(); proxies_.pop_back()) tree_->DestroyProxy(proxies_.back());
  for (std::uintptr_t slot = 0; slot < boxes.size(); ++slot) {
    if (slot < proxies_.size()) {
      tree_->MoveProxy(proxies_[slot], ToBox2d(boxes[slot]), b2Vec2_zero);
    } else {
      proxies_.push_back(tree_->CreateProxy(ToBox2d(boxes[slot]), std::bit_cast<void*>(slot)));
    }
  }
}

void SlotTree::Query(const Box& box, std::vector<int>& slots) const {
  slots.clear();
  SlotCollector collector{*tree_, slots};
  tree_->Query(&collector, ToBox2d(box));
}

}  // namespace ember
