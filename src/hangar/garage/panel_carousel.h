#pragma once

#include "engine/scene/component.h"

namespace ember {

/// A row of panels that snaps to one of them.
class PanelCarousel : public Component {
 public:
  void GoToPanel(int panelNumber) { TargetPanel = panelNumber; }

  int TargetPanel = 0;
};

}  // namespace ember
