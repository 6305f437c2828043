/*
 * Keeps the music and sound switches in the preferences and changes them from the panel's buttons.
 * Each setter saves at once, and the buttons then pass the new state to the live players, whose
 * volume would otherwise stay as it was.
 */
#include "battle/sound/sound_settings.h"

#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "engine/core.h"
#include "engine/engine.h"
#include "platform/prefs.h"

namespace ember {
namespace {

void StoreSwitch(std::string_view key, bool enabled) {
  Prefs::SetInt(key, enabled);
  Prefs::Save();
}

}  // namespace

REGISTER_COMPONENT(Settings);

void Settings::Describe(Schema<Settings>& schema) {
  schema.Action("ButtonMusicClicked", &Settings::ButtonMusicClicked)
      .Action("ButtonBackgroundMusicClicked", &Settings::ButtonBackgroundMusicClicked)
      .Action("Disable", &Settings::Disable);
}

void Settings::OnEnable() {
  // Stores an explicit "on" for a missing key, and leaves a choice already made untouched.
  if (!Prefs::HasKey("Music")) SetMusicEnabled(true);
  if (!Prefs::HasKey("Sound")) SetSoundEnabled(true);
  Engine::runsInBackground = false;
}

bool Settings::MusicEnabled() { return Prefs::GetInt("Music", 1) == 1; }

void Settings::SetMusicEnabled(bool enabled) { StoreSwitch("Music", enabled); }

bool Settings::SoundEnabled() { return Prefs::GetInt("Sound", 1) == 1; }

void Settings::SetSoundEnabled(bool enabled) { StoreSwitch("Sound", enabled); }

void Settings::ButtonMusicClicked() {
  FXSound::Play(&FXSound::ButtonClick);
  SetMusicEnabled(!MusicEnabled());
  // The running track goes silent or comes back without being stopped.
  if (Music::THIS) Music::THIS->ApplyVolume();
}

void Settings::ButtonBackgroundMusicClicked() {
  // Uses the default master volume of 1 instead of FXSound::Volume(), so the click is audible even
  // while effects are off.
  if (FXSound::THIS) FXSound::THIS->ButtonClick.PlayOneShot();
  SetSoundEnabled(!SoundEnabled());
  // The groups read the switch at their next play, but this source keeps its volume until told.
  if (FXSound::THIS && FXSound::THIS->fxSound) FXSound::THIS->fxSound->volume = FXSound::Volume();
}

void Settings::Disable() {
  FXSound::Play(&FXSound::ButtonClick);
  object().SetActive(false);
}

}  // namespace ember
