#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

/// The base of the drone kinds, which fly beside the ship for a while.
class Drone : public Component {
 public:
  /// Oldest first.
  static inline PerRun<std::vector<Ref<Drone>>> ActiveDrones;

  static void DisableAll() {
    for (const Ref<Drone>& drone : std::vector(*ActiveDrones)) {
      if (drone) drone->Disable();
    }
  }
  void Disable() {
    std::erase(*ActiveDrones, this);
    Destroy(Ref(object()));
  }
};

}  // namespace ember
