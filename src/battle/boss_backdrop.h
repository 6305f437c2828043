#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// In boss mode, puts the backdrop of the chosen boss's own sector in place of the scene's.
class BossBackdrop : public Component {
 public:
  static void Describe(Schema<BossBackdrop>& schema);
  void OnStart() override;

  /// Backdrop templates, one a boss, in the order of the boss menu.
  std::vector<Ref<Object>> backdrops;
  /// The backdrop in the scene; it stays when no boss has been chosen.
  Ref<Object> shown;
};

}  // namespace ember
