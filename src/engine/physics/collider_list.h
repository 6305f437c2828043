#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace ember {

/// The colliders that are switched on, in no particular order.
class ColliderList {
 public:
  struct Entry {
    Collider* collider;
    /// As of the last physics step. It lets a query pass over other layers without visiting their objects.
    int layer;
  };

  /// Rises with every switching-on, and is 0 while the collider is off. Contacts are known and ordered by it.
  static uint64_t StampOf(const Collider& collider) { return collider.stamp_; }

  void Add(Collider& collider) {
    if (collider.stamp_ != 0) return;
    collider.stamp_ = ++lastStamp_;
    collider.slot_ = static_cast<int>(entries_.size());
    entries_.push_back({&collider, collider.object().Layer()});
  }

  void Remove(Collider& collider) {
    if (collider.stamp_ == 0) return;
    collider.stamp_ = 0;
    entries_.back().collider->slot_ = collider.slot_;
    entries_[collider.slot_] = entries_.back();
    entries_.pop_back();
  }

  std::span<Entry> Entries() { return entries_; }

 private:
  std::vector<Entry> entries_;
  uint64_t lastStamp_ = 0;
};

}  // namespace ember
