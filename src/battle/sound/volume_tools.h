#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class Button;
class Slider;
class Text;

/// The developer screen for trying effect volumes. It closes itself unless the `cheats` setting is on.
class soundEditorUI : public Component {
 public:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
};

/// One row of that screen: plays the clip of its object's audio source at the slider's volume.
class soundFxInit : public Component {
 public:
  static void Describe(Schema<soundFxInit>& schema);
  void OnStart() override;

  /// The label, and the key of the float preference that gives the first volume.
  std::string name = "Kutyagumi";
  Ref<Text> nameUI;
  Ref<Button> playButton;
  Ref<Button> saveButton;
  Ref<Slider> volumeSlider;

 private:
  void ChangeVolume(float volume);
  void Play();
  void Save();
};

struct saveVolume {
  std::vector<float> volume;
  std::vector<std::string> name;
};

/// Writes the collected volumes into the data folder.
class saveSoundVolumes : public Component {
 public:
  static inline PerRun<saveVolume> saveData;

  static void Describe(Schema<saveSoundVolumes>& schema);
  static void exportJson();

  /// Hooks for keeping volumes between runs. The screen is for listening, so they keep nothing.
  static void Save(const std::string& /*name*/, float /*vol*/) {}
  static void importJson() {}
  static void Load() {}
  static void delayImportJson() {}

  bool isStart = true;

 private:
  void Export() { exportJson(); }
};

}  // namespace ember
