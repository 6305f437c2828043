#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace ember {

/// Delivers `OnBecameVisible` and `OnBecameInvisible` at the end of each frame, going by the first renderer of the
/// listener's object. Only types that have one of the hooks are looked at. Switching an object off is silent, and it
/// begins as invisible when it comes on again.
class VisibilityWatch : public System {
 public:
  VisibilityWatch();
  void EndFrame() override;

 private:
  struct Change {
    Ref<Component> listener;
    bool visible;
  };

  void Check(const Object& object);

  std::vector<const ComponentType*> listeningTypes;
  std::vector<Change> changes;
};

}  // namespace ember
