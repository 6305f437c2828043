#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace ember {

/// Plays clips while it is live. Changes of `volume`, `pitch` and `loop` reach what is playing when the frame ends.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// Starts `clip` from its beginning, or goes on with it after `Pause`.
  void Play();
  /// Plays a clip once, on top of whatever else this source plays.
  void PlayOneShot(Sound sound, float volumeScale = 1);
  void Stop();
  void Pause();
  /// Follows the clip's length in real time, with or without a sound device.
  bool IsPlaying() const;

  /// Holds every source where it is. They still count as playing.
  static void PauseAll(bool paused);
  static bool AllPaused();

  Sound clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
};

}  // namespace ember
