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

REGISTER_COMPONENT(SoundSettings);

void SoundSettings::Describe(Schema<SoundSettings>& schema) {
  schema.Action("ButtonMusicClicked", &SoundSettings::ButtonMusicClicked)
      .Action("ButtonBackgroundMusicClicked", &SoundSettings::ButtonBackgroundMusicClicked)
      .Action("Disable", &SoundSettings::Disable);
}

void SoundSettings::OnEnable() {
  if (!Prefs::HasKey("Music")) SetMusicEnabled(true);
  if (!Prefs::HasKey("Sound")) SetSoundEnabled(true);
  Engine::runsInBackground = false;
}

bool SoundSettings::MusicEnabled() { return Prefs::GetInt("Music", 1) == 1; }

void SoundSettings::SetMusicEnabled(bool enabled) { StoreSwitch("Music", enabled); }

bool SoundSettings::SoundEnabled() { return Prefs::GetInt("Sound", 1) == 1; }

void SoundSettings::SetSoundEnabled(bool enabled) { StoreSwitch("Sound", enabled); }

void SoundSettings::ButtonMusicClicked() {
  FXSound::Play(&FXSound::ButtonClick);
  SetMusicEnabled(!MusicEnabled());
  if (Music::THIS) Music::THIS->ApplyVolume();
}

void SoundSettings::ButtonBackgroundMusicClicked() {
  if (FXSound::THIS) FXSound::THIS->ButtonClick.PlayOneShot();
  SetSoundEnabled(!SoundEnabled());
  if (FXSound::THIS && FXSound::THIS->fxSound) FXSound::THIS->fxSound->volume = FXSound::Volume();
}

void SoundSettings::Disable() {
  FXSound::Play(&FXSound::ButtonClick);
  object().SetActive(false);
}

}  // namespace ember
