#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace ember {

/// An effect group: a few sources that take turns at playing one of its clips, no more often than `delay` allows.
class SfxPlayer {
 public:
  enum class PlayMode {
    Sequential,  ///< Round robin, restarting a busy source.
    Virtual,     ///< The first idle source; when all are busy the play is dropped.
  };
  friend constexpr const char* EnumNames(PlayMode) { return "Sequential Virtual"; }

  static void Describe(Schema<SfxPlayer>& schema);

  void PlayOneShot(float masterVolume = 1);
  void Stop();
  void Pause();
  /// Creates the sources, once; without a parent, under the registered effect player.
  void Initialize(Object* parent = nullptr);

  double TimeSinceLastPlay() const;
  bool CanPlayAudio() const { return delay <= TimeSinceLastPlay(); }
  Sound RandomClip() const;

  std::string hierarchyName;
  int sourceCount = 3;
  PlayMode playMode = PlayMode::Virtual;
  float volume = 1;
  float pitch = 1;
  float delay = 0.1f;
  std::vector<Sound> clips;

 private:
  AudioSource* NextSource() const;

  std::vector<Ref<AudioSource>> sources;
  size_t currentSourceIndex = 0;
  bool initialized = false;
  double lastPlayTime = 0;
};

}  // namespace ember
