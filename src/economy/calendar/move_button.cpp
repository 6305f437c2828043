/*
 * Shows the reward just paid and, on its button, refreshes the calendar and returns to the home
 * screen. The calendar cell calls Show with its own day, picture and amount before it pays;
 * nothing is paid here.
 */
#include "economy/calendar/move_button.h"

#include "battle/sound/fx_sound.h"
#include "economy/calendar/daily_reward_gui.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/menu_panel_animation.h"
#include "menu/setup.h"

namespace ember {

REGISTER_COMPONENT(moveButton);

void moveButton::Describe(Schema<moveButton>& schema) {
  schema.Required("animator", &moveButton::animator)
      .Required("buttonDay", &moveButton::buttonDay)
      .Required("buttonIcon", &moveButton::buttonIcon)
      .Required("buttonValue", &moveButton::buttonValue)
      .Action("OnClick", &moveButton::OnClick);
}

void moveButton::Show(const std::string& day, const Picture& picture, const std::string& amount) {
  // The contents are set first, so the panel never opens with those of an earlier reward.
  buttonDay->text = day;
  buttonIcon->picture = picture;
  buttonValue->text = amount;
  animator->Open();
}

void moveButton::OnClick() {
  if (FXSound::THIS) FXSound::buttonClick01();
  // Brings the cells up to date before setup leaves the calendar.
  DailyRewardGUI::Instance->UpdateGUI();
  setup& menu = *setup::instance;
  menu.exitDailyReward();
  menu.enableMainTextureRender();
  // Lets the home screen slide in again.
  menu.disableMainMenuUI();
  menu.enableMainMenuUI();
  setup::newDay = false;
  // Closed last, once the menu behind it has been put back.
  animator->Close();
}

}  // namespace ember
