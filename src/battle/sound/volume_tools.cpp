/*
 * Runs a screen for trying out effect volumes. While enabled it fixes the main camera's aspect,
 * and each row ties a slider and two buttons to the audio source on its object. Moving the slider
 * changes that source at once, and playing sets the slider's value again before starting the clip.
 * Exporting is separate: it writes the lists in saveData, not the positions of the sliders.
 */
#include "battle/sound/volume_tools.h"

#include <nlohmann/json.hpp>

#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/prefs.h"

namespace ember {
namespace {

// Equals 9 / 16.
constexpr float kPortraitAspect = 0.5625f;

void FixAspect(float aspect) {
  // Does nothing when there is no main camera, which can be the case as the screen is disabled.
  if (const Ref<Camera> camera = Camera::Main()) camera->fixedAspect = aspect;
}

}  // namespace

REGISTER_COMPONENT(soundEditorUI);
REGISTER_COMPONENT(soundFxInit);
REGISTER_COMPONENT(saveSoundVolumes);

void soundEditorUI::OnEnable() {
  if (!Device::Current().settings.cheats) object().SetActive(false);
}

void soundEditorUI::OnStart() { FixAspect(kPortraitAspect); }

void soundEditorUI::OnDisable() { FixAspect(0); }

void soundFxInit::Describe(Schema<soundFxInit>& schema) {
  schema.Field("name", &soundFxInit::name)
      .Required("nameUI", &soundFxInit::nameUI)
      .Required("playButton", &soundFxInit::playButton)
      .Required("saveButton", &soundFxInit::saveButton)
      .Required("volumeSlider", &soundFxInit::volumeSlider);
}

void soundFxInit::OnStart() {
  playButton->onClick.Subscribe(*this, std::bind_front(&soundFxInit::Play, this), "Play");
  saveButton->onClick.Subscribe(*this, std::bind_front(&soundFxInit::Save, this), "Save");
  // The handlers are attached before SetValue below, so a change it reports would already reach
  // ChangeVolume.
  volumeSlider->onChange.Subscribe(*this, std::bind_front(&soundFxInit::ChangeVolume, this), "ChangeVolume");
  nameUI->text = name;
  // Without a stored value under this name, the slider begins at 1 or 0, following the sound
  // switch.
  volumeSlider->SetValue(Prefs::GetFloat(name, FXSound::Volume()));
}

void soundFxInit::ChangeVolume(float volume) {
  EMBER_LOG_DEBUG("Slider: {}", volume);
  Get<AudioSource>().volume = volume;
}

void soundFxInit::Play() {
  EMBER_LOG_DEBUG("Play Event");
  auto& source = Get<AudioSource>();
  source.volume = volumeSlider->value;
  source.Play();
}

void soundFxInit::Save() {
  EMBER_LOG_DEBUG("Save Event");
  saveSoundVolumes::Save(name, volumeSlider->value);
}

void saveSoundVolumes::Describe(Schema<saveSoundVolumes>& schema) {
  schema.Field("isStart", &saveSoundVolumes::isStart).Action("exportJson", &saveSoundVolumes::Export);
}

void saveSoundVolumes::exportJson() {
  // The two lists are written side by side, so an entry's volume and name share an index. The
  // ordered type keeps "volume" before "name"; empty lists give {"volume":[],"name":[]}.
  const nlohmann::ordered_json record = {{"volume", saveData->volume}, {"name", saveData->name}};
  Files::Replace(Device::Current().DataPath("sounfFxVolume.json"), record.dump());
}

}  // namespace ember
