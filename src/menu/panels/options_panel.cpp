/*
 * Mirrors the state kept by `Settings` in two pairs of on and off objects, refreshed on enable and
 * after each toggle. Both ways out, closing and going on to the credits, put this popup away
 * through its animation and then hand over to `Main`.
 */
#include "menu/panels/options_panel.h"

#include "battle/sound/sound_settings.h"
#include "engine/core.h"
#include "menu/main_menu.h"
#include "menu/menu_panel_animation.h"

namespace ember {

REGISTER_COMPONENT(OptionsPanel);

void OptionsPanel::Describe(Schema<OptionsPanel>& schema) {
  schema.Field("iosPanel", &OptionsPanel::iosPanel)
      .Field("androidPanel", &OptionsPanel::androidPanel)
      .Required("musicOn", &OptionsPanel::musicOn)
      .Required("musicOff", &OptionsPanel::musicOff)
      .Required("soundOn", &OptionsPanel::soundOn)
      .Required("soundOff", &OptionsPanel::soundOff)
      .Action("ToggleMusic", &OptionsPanel::ToggleMusic)
      .Action("ToggleSound", &OptionsPanel::ToggleSound)
      .Action("Close", &OptionsPanel::Close)
      .Action("ShowCredits", &OptionsPanel::ShowCredits);
}

void OptionsPanel::OnStart() {
  // There is no build for iOS; every other platform gets the second part.
  SetActive(iosPanel, false);
  SetActive(androidPanel, true);
}

void OptionsPanel::ShowSwitches() {
  // Each pair is set from one value and its opposite, so one half shows at a time: with music
  // enabled, `musicOn` is active and `musicOff` is not.
  SetActive(musicOn, Settings::MusicEnabled());
  SetActive(musicOff, !Settings::MusicEnabled());
  SetActive(soundOn, Settings::SoundEnabled());
  SetActive(soundOff, !Settings::SoundEnabled());
}

void OptionsPanel::ToggleMusic() {
  Settings::instance->ButtonMusicClicked();
  // The panel keeps no copy of the setting, so the switches must be read afresh after the click or
  // they would show the old state.
  ShowSwitches();
}

void OptionsPanel::ToggleSound() {
  Settings::instance->ButtonBackgroundMusicClicked();
  ShowSwitches();
}

void OptionsPanel::Close() {
  Get<MenuPanelAnimation>().Close();
  Main::instance->OnClick_CloseSetting();
}

void OptionsPanel::ShowCredits() {
  // Closing is immediate, so this popup is already hidden when `Main` is asked for the credits.
  Get<MenuPanelAnimation>().Close();
  Main::instance->OnClick_Credits();
}

}  // namespace ember
