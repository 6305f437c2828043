#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

class CanvasGroup;
class PvpUserWidget;
class Text;

/// The display of a one-to-one match: a panel for each participant, and the countdown of its last seconds.
class PvpGameUI : public Component {
 public:
  static constexpr float timeFlashInterval = 0.25F;
  static constexpr float timeFlashStartScale = 2;

  static inline Single<PvpGameUI> Instance;

  static void Describe(Schema<PvpGameUI>& schema);
  void OnCreate() override;

  /// Left and right by turns.
  PvpUserWidget& CreateUserWidget(const std::string& name, int lives, int shipIndex);
  void ShowTime(float time);
  void ActivateTimeDisplay();

 private:
  Routine FlashTime();

  Ref<Object> leftPlayerArea, rightPlayerArea;
  Ref<PvpUserWidget> leftWidget, rightWidget;
  Ref<CanvasGroup> timeArea;
  Ref<Text> timeText;
  std::vector<Ref<PvpUserWidget>> widgets;
};

}  // namespace ember
