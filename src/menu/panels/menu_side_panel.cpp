/*
 * Counts the active buttons on each frame, picks a layout by that count, and moves those buttons
 * into its slots in list order. A button switched on or off elsewhere is therefore fitted in or
 * closed over without any call to this class.
 */
#include "engine/core.h"
#include "engine/ui/image.h"

namespace ember {

/// Lines up the visible buttons of a side column, on a background that suits their number.
class MenuSidePanel : public Component {
 public:
  static void Describe(Schema<MenuSidePanel>& schema) {
    schema.Required("backgroundImage", &MenuSidePanel::backgroundImage)
        .Required("backgrounds", &MenuSidePanel::backgrounds)
        .Required("buttons", &MenuSidePanel::buttons)
        .Field("slotPosiotions1", &MenuSidePanel::slotPosiotions1)
        .Field("slotPosiotions2", &MenuSidePanel::slotPosiotions2)
        .Field("slotPosiotions3", &MenuSidePanel::slotPosiotions3)
        .Check(&MenuSidePanel::FindProblem);
  }

  void OnFrame() override {
    const auto isShown = [](const Ref<Object>& button) { return button && button->IsActiveSelf(); };
    // The clamp keeps the index between 0 and 2: two shown buttons give 1, the second layout,
    // while none give 0 and five give 2.
    const int layout = std::clamp(static_cast<int>(std::ranges::count_if(buttons, isShown)), 1, kLayouts) - 1;
    const std::vector<float>* const layouts[kLayouts] = {&slotPosiotions1, &slotPosiotions2, &slotPosiotions3};
    const std::vector<float>& slots = *layouts[layout];
    backgroundImage->picture = backgrounds[layout];
    size_t slot = 0;
    for (const Ref<Object>& button : buttons) {
      // Only shown buttons use up a slot, so with the middle one of three hidden, the first and
      // third take slots 0 and 1. Buttons beyond the last slot stay where they were.
      if (isShown(button) && slot < slots.size()) button->SetLocalPosition(Vec3{0, slots[slot++], 0});
    }
  }

 private:
  static constexpr int kLayouts = 3;

  // `OnFrame` indexes `backgrounds` with 0 to 2, so the list must hold a picture for each layout.
  std::string FindProblem() const { return backgrounds.size() == kLayouts ? "" : "backgrounds needs three pictures"; }

  Ref<Image> backgroundImage;
  std::vector<Picture> backgrounds;
  std::vector<Ref<Object>> buttons;
  std::vector<float> slotPosiotions1;
  std::vector<float> slotPosiotions2;
  std::vector<float> slotPosiotions3;
};

REGISTER_COMPONENT(MenuSidePanel);

}  // namespace ember
