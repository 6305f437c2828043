#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

/// One tab of the garage.
class garageSetup : public Component {
 public:
  /// The tab opened last.
  static inline Ref<garageSetup> instance;
  static inline Ref<Object> garageDownDoc;
  static inline PerRun<int> shipSkin{0};

  void selectedship(int item) { selectShip = item; }
  /// The name of skin `shipSkin` in the first skin tree of the selected ship.
  std::string SelectedSkinName() const { return {}; }

  int selectShip = 0;
  int selectPanel = 0;
};

}  // namespace ember
