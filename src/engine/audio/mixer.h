#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/system.h"
#include "platform/audio/speaker.h"

namespace ember {

/// Keeps track of everything that plays, on the game's own clock, and has the speaker follow if there is one.
/// The game therefore runs the same with and without sound, and a device that opens late joins in mid-clip.
class Mixer : public System {
 public:
  Mixer();
  ~Mixer() override;
  void EndFrame() override;

  void Play(AudioSource& source);
  void PlayOneShot(AudioSource& source, Sound sound, float volumeScale);
  void Stop(const AudioSource& source);
  void Pause(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  /// The game's own pause of all sound.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  /// Silence while the window is in the background, whatever the game's own pause says.
  void SetSuspended(bool suspended);

 private:
  struct Playback {
    Ref<AudioSource> source;
    Sound sound;
    bool oneShot = false;
    float volumeScale = 1;
    bool paused = false;
    double position = 0;
    Speaker::Voice voice = 0;
  };

  Speaker::Controls ControlsOf(const Playback& playback) const;
  void UpdateSpeaker();
  template <class Condition>
  void StopIf(Condition condition);

  std::vector<Playback> playbacks_;
  bool paused_ = false;
  bool suspended_ = false;
};

}  // namespace ember
