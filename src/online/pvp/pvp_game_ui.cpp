/*
 * Gives each match participant a panel and shows a countdown that stays hidden until it is first
 * needed. `OnCreate` claims the shared `Instance`, through which the referee's `ShowCountdown`
 * reaches `ShowTime`. The first such call activates the time area and starts its flash; later ones
 * only change the number.
 */
#include "online/pvp/pvp_game_ui.h"

#include "engine/core.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "online/pvp/pvp_user_widget.h"

namespace ember {

REGISTER_COMPONENT(PvpGameUI);

void PvpGameUI::Describe(Schema<PvpGameUI>& schema) {
  schema.Required("leftPlayerArea", &PvpGameUI::leftPlayerArea)
      .Required("rightPlayerArea", &PvpGameUI::rightPlayerArea)
      .Required("leftWidget", &PvpGameUI::leftWidget)
      .Required("rightWidget", &PvpGameUI::rightWidget)
      .Required("timeArea", &PvpGameUI::timeArea)
      .Required("timeText", &PvpGameUI::timeText);
}

void PvpGameUI::OnCreate() {
  Instance.Claim(*this);
  timeArea->object().SetActive(false);
}

PvpUserWidget& PvpGameUI::CreateUserWidget(const std::string& name, int lives, int shipIndex) {
  // The count before the new panel is added picks the side: 0 goes left, 1 right, 2 left again.
  const bool left = widgets.size() % 2 == 0;
  PvpUserWidget& widget =
      Instantiate(*(left ? leftWidget : rightWidget), {.parent = (left ? leftPlayerArea : rightPlayerArea).get()});
  widget.Initialize(name, lives, shipIndex);
  widgets.emplace_back(widget);
  return widget;
}

void PvpGameUI::ShowTime(float time) {
  if (!timeArea->object().IsActiveSelf()) ActivateTimeDisplay();
  timeText->text = PvpUserWidget::TwoDigits(time);
}

void PvpGameUI::ActivateTimeDisplay() {
  timeArea->object().SetActive(true);
  Run(FlashTime());
}

// Halfway, at 0.125 seconds, alpha is 0.5 and the scale 1.5. `Clamp01` caps progress at exactly 1,
// so the equality test ends the loop.
Routine PvpGameUI::FlashTime() {
  for (float passed = 0;; passed += Time::delta) {
    const float progress = Clamp01(passed / timeFlashInterval);
    timeArea->alpha = progress;
    timeArea->object().SetLocalScale(Lerp(timeFlashStartScale, 1.0F, progress));
    if (progress == 1) break;
    co_await NextFrame();
  }
}

}  // namespace ember
