/*
 * Lowers `target` from 1200 units off its resting place and raises the alpha of `shade` in step
 * with it. Opening and closing both stop a running slide first, and the resting values are
 * recorded once, before the first slide changes them.
 */
#include "menu/menu_panel_animation.h"

#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rect.h"

namespace ember {

REGISTER_COMPONENT(MenuPanelAnimation);

void MenuPanelAnimation::Describe(Schema<MenuPanelAnimation>& schema) {
  schema.Required("target", &MenuPanelAnimation::target)
      .Field("shade", &MenuPanelAnimation::shade)
      .Action("Open", &MenuPanelAnimation::Open)
      .Action("Close", &MenuPanelAnimation::Close);
}

void MenuPanelAnimation::Open() {
  StopRoutines();
  RecordDefaults();
  object().SetActive(true);
  Run(SlideIn());
}

void MenuPanelAnimation::Close() {
  StopRoutines();
  RecordDefaults();
  object().SetActive(false);
}

void MenuPanelAnimation::RecordDefaults() {
  // Recording again after an interrupted slide would take a half-way position and a faded alpha
  // for the defaults.
  if (std::exchange(initialized, true)) return;
  defaultPosition = target->at;
  if (shade) defaultAlpha = shade->color.a;
}

Routine MenuPanelAnimation::SlideIn() {
  for (float elapsed = 0; !Time::HasReached(elapsed, AnimationTime); elapsed += Time::realDelta) {
    Show(elapsed / AnimationTime);
    co_await NextFrame();
  }
  // The loop ends without showing the full share, so this step lands exactly on the recorded
  // values.
  Show(1);
}

void MenuPanelAnimation::Show(float share) {
  // A quarter of the way in, the offset is 1200 * 0.75 = 900 and the shade has a quarter of its
  // alpha.
  target->at = defaultPosition + Vec2{0, PositionOffset * (1 - share)};
  if (shade) shade->color.a = defaultAlpha * share;
}

}  // namespace ember
