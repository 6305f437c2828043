#pragma once

#include "engine/scene/component.h"

namespace ember {

class Image;
class Rect;

/// Slides a popup in from above, in real time, while its shade fades in. Closing is immediate.
class MenuPanelAnimation : public Component {
 public:
  static constexpr float AnimationTime = 0.2F;
  static constexpr float PositionOffset = 1200;

  static void Describe(Schema<MenuPanelAnimation>& schema);
  void Open();
  void Close();

  Ref<Rect> target;
  Ref<Image> shade;

 private:
  void RecordDefaults();
  Routine SlideIn();
  void Show(float share);

  bool initialized = false;
  Vec2 defaultPosition{};
  float defaultAlpha = 0;
};

}  // namespace ember
