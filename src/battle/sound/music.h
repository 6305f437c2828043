#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/per_run.h"
#include "engine/scene/single.h"

namespace ember {

/// The one music player, which outlives scenes. Its static operations do nothing while none is registered.
class Music : public Component {
 public:
  static constexpr int kMenuTrack = 0;
  static constexpr int kMapTrack = 1;

  static inline Single<Music> THIS;
  static inline PerRun<int> lastRandomIndex{-1};

  static void Describe(Schema<Music>& schema);
  void OnCreate() override;
  void OnStart() override { ApplyVolume(); }

  /// Each of these two stops the music, and loops the chosen track from its beginning.
  static void PlayTrack(int index);
  static void PlayRandom(int minInclusive, int maxExclusive);
  /// Starts the present clip again.
  static void Play();
  static void Stop();
  static bool IsPlaying();

  /// Each of these two only chooses the clip. The random one never repeats its last pick, if it has a choice.
  void SetMusic(int index);
  void SetRandomMusic(int minInclusive, int maxExclusive);
  void playWinMusic();
  void playLoseMusic();
  void stopMusic() { Source().Stop(); }
  /// Full while the music switch is on, else silent.
  void ApplyVolume();
  AudioSource& Source() const { return Get<AudioSource>(); }

  Sound lose;
  Sound win;
  std::vector<Sound> music;

 private:
  void Restart(bool loop);
};

}  // namespace ember
