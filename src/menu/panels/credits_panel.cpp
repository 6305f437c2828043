/*
 * Rewinds the credits whenever the popup is enabled, then moves `content` from a routine until the
 * scroll view reports its end or the player's input stops it. Closing hides the popup through its
 * animation before `Main` is told.
 */
#include "menu/panels/credits_panel.h"

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/rect.h"
#include "menu/main_menu.h"
#include "menu/menu_panel_animation.h"

namespace ember {

REGISTER_COMPONENT(CreditsPanel);

void CreditsPanel::Describe(Schema<CreditsPanel>& schema) {
  schema.Field("autoScrollSpeed", &CreditsPanel::autoScrollSpeed)
      .Required("scrollRect", &CreditsPanel::scrollRect)
      .Required("content", &CreditsPanel::content)
      .Action("Close", &CreditsPanel::Close);
}

void CreditsPanel::OnEnable() {
  scrollRect->SetNormalizedY(1);
  StartAutoScroll();
}

void CreditsPanel::StartAutoScroll() { scrolling = Run(AutoScroll()); }

void CreditsPanel::StopAutoScroll() {
  // The exchange empties the handle, so a finger held over many frames stops the routine only
  // once. Scrolling starts again at the next enable.
  if (Input::GetFinger().held || Input::AnyKeyPressed()) Stop(std::exchange(scrolling, {}));
}

Routine CreditsPanel::AutoScroll() {
  co_await Seconds(0.5F);
  while (scrollRect->NormalizedPosition().y > 0) {
    // The step follows real time, not the frame rate: at speed 10, a frame of 0.02 seconds moves
    // the content by 0.2.
    content->at.y += autoScrollSpeed * Time::realDelta;
    co_await NextFrame();
  }
}

void CreditsPanel::Close() {
  Get<MenuPanelAnimation>().Close();
  Main::instance->OnClick_CloseCredits();
}

}  // namespace ember
