#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The options panel's switches for music and for sound effects.
class Settings : public Component {
 public:
  static inline Ref<Settings> instance;

  static void Describe(Schema<Settings>& schema);
  void OnCreate() override { instance = this; }
  void OnEnable() override;

  /// The one reading of the stored switches, for the panel and the mixer alike: on when it reads as 1, or is missing.
  static bool MusicEnabled();
  static void SetMusicEnabled(bool enabled);
  static bool SoundEnabled();
  static void SetSoundEnabled(bool enabled);

  void ButtonMusicClicked();
  /// Despite its name, the switch for sound effects.
  void ButtonBackgroundMusicClicked();
  void Disable();
};

}  // namespace ember
