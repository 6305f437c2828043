#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/controls/control.h"

namespace ember {

class Toggle;

/// A row of panels in a horizontal `ScrollView` that snaps to one of them. The panels are the active children of the
/// view's content, counted afresh each time, so they may be added and reordered.
class PanelCarousel : public Component {
 public:
  /// The carousel that was switched on last.
  static inline Ref<PanelCarousel> instance;

  static void Describe(Schema<PanelCarousel>& schema);
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnLateFrame() override;

  /// Slides to the panel, and hands its number to the garage or the boss selector.
  void GoToPanel(int panelNumber);
  /// The player's moves, which unlike `GoToPanel` also raise `onPanelChanged`.
  void GoToNextPanel() { Choose(TargetPanel + 1); }
  void GoToPreviousPanel() { Choose(TargetPanel - 1); }
  void GoToThisPanel(Object& panelOrPart);
  void selectShipSFX();

  int NumberOfPanels() const { return static_cast<int>(Panels().size()); }
  /// The panel nearest to the middle just now.
  int CurrentPanel() const { return NearestPanel(0); }

  int TargetPanel = 0;
  /// Hands the number to nobody.
  bool isInventory = false;
  bool isBossMode = false;
  ControlEvent<int> onPanelSelecting;
  ControlEvent<int> onPanelChanged;

 private:
  std::vector<Object*> Panels() const;
  /// How far to the right of the view's middle the panel lies.
  float OffsetOf(const Object& panel) const;
  int NearestPanel(float offset) const;
  void Choose(int panelNumber);
  void EndDrag();
  void ShowTarget();
  void HandOn(int panelNumber);
  void ShrinkSidePanels(const std::vector<Object*>& panels) const;

  std::vector<Ref<Toggle>> pagination;
  Ref<Object> previousButton, nextButton;
  bool hardSnap = true;
  float snappingSpeed = 14;
  /// The scale of a panel that is a whole place or more from the middle.
  float sideScale = 1;
  /// Until its first frame on the screen the row is placed at once, without sliding.
  bool justShown = true;
};

}  // namespace ember
