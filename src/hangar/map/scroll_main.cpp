#include "engine/core.h"
#include "engine/ui/controls/scroll_view.h"
#include "hangar/map/adventure_progress.h"

namespace ember {

/// Opens the map's scroll view at the furthest level reached.
class ScrollMain : public Component {
 public:
  void OnStart() override {
    scroll = Get<ScrollView>();
    scroll->inertia = false;
  }

  void OnFrame() override {
    if (!std::exchange(LerpV, false)) return;
    const int completed = adventure::Completed();
    if (completed >= kFirstScrolledLevel)
      scroll->SetNormalizedY(static_cast<float>(completed) / adventure::kLevelCount);
    scroll->inertia = true;
  }

 private:
  static constexpr int kFirstScrolledLevel = 3;

  Ref<ScrollView> scroll;
  /// The view is still to be placed.
  bool LerpV = true;
};

REGISTER_COMPONENT(ScrollMain);

}  // namespace ember
