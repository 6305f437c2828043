#pragma once

#include "engine/scene/component.h"

namespace ember {

class Rect;
class ScrollView;

/// The credits popup, which scrolls by itself until the player touches the screen or a key.
class CreditsPanel : public Component {
 public:
  static void Describe(Schema<CreditsPanel>& schema);
  void OnEnable() override;
  void OnFrame() override { StopAutoScroll(); }
  void StartAutoScroll();
  /// Acts only on a touch or a key.
  void StopAutoScroll();
  void Close();

 private:
  Routine AutoScroll();

  float autoScrollSpeed = 10;
  Ref<ScrollView> scrollRect;
  Ref<Rect> content;
  RoutineHandle scrolling;
};

}  // namespace ember
