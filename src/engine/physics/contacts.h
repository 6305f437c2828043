#pragma once

#include <span>
#include <vector>

#include "engine/physics/overlap_finder.h"

namespace ember {

/// Remembers which colliders touch, and tells their objects what has changed: all exits, then all entries, each
/// oldest collider first. Within a contact the side on the earlier layer hears first.
class Contacts {
 public:
  void Update(std::span<const OverlapFinder::Pair> overlaps);
  /// Keeps the contacts but gives back the room that more of them took.
  void Release() {
    present_.shrink_to_fit();
    previous_.shrink_to_fit();
  }

 private:
  struct Side {
    explicit Side(Collider& touching);
    bool IsStillOn() const;
    void Tell(Hook hook, Collider& other) const;

    Ref<Collider> collider;
    uint64_t stamp;
    uint32_t life;
  };

  struct Contact {
    bool operator<(const Contact& other) const {
      return std::pair(older.stamp, newer.stamp) < std::pair(other.older.stamp, other.newer.stamp);
    }
    void TellBothSides(Hook hook) const;

    Side older;
    Side newer;
    bool announced = false;
  };

  std::vector<Contact> present_;
  std::vector<Contact> previous_;
};

}  // namespace ember
