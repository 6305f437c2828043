/*
 * Spreads the plays of one effect over several audio sources, so that shots close together can
 * overlap. PlayOneShot creates the sources on first use, checks the delay, picks a source by play
 * mode, and loads it with a random clip. The delay is measured on the real clock from the last
 * play that went through.
 */
#include "battle/sound/sfx_player.h"

#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "platform/device.h"

namespace ember {

void SfxPlayer::Describe(Schema<SfxPlayer>& schema) {
  schema.Field("hierarchyName", &SfxPlayer::hierarchyName)
      .Field("sourceCount", &SfxPlayer::sourceCount, Positive)
      .Field("playMode", &SfxPlayer::playMode)
      .Field("volume", &SfxPlayer::volume, Between(0, 1))
      .Field("pitch", &SfxPlayer::pitch, Positive)
      .Field("delay", &SfxPlayer::delay, NonNegative)
      .Field("clips", &SfxPlayer::clips);
}

void SfxPlayer::Initialize(Object* parent) {
  // The flag is set before the parent is tested, so PlayOneShot can call this each time and the
  // body runs once, even when it ends in the error.
  if (std::exchange(initialized, true)) return;
  if (!parent && !FXSound::THIS) return Log::Error("Can not initialize SfxPlayer because FXSound instance is null");
  Object& group = Object::Create(fmt::format("SfxPlayerGroup ({} {})", hierarchyName, NewGuid()),
                                 parent ? parent : &FXSound::THIS->object());
  for (int i = 0; i < sourceCount; ++i) {
    sources.emplace_back(Object::Create(fmt::format("AudioSource {} {}", hierarchyName, i), &group).Add<AudioSource>());
  }
}

void SfxPlayer::PlayOneShot(float masterVolume) {
  Initialize();
  // With a delay of 0.1, a play at 5.00 makes one at 5.05 drop out, while one at 5.25 is heard.
  // Dropped plays leave lastPlayTime alone and do not lengthen the wait.
  if (!CanPlayAudio()) return;
  AudioSource* source = NextSource();
  if (!source) return;
  source->Stop();
  source->volume = volume * masterVolume;
  source->pitch = pitch;
  source->clip = RandomClip();
  source->Play();
  lastPlayTime = Time::realNow;
  // Three sources are used as 0, 1, 2, 0. The list cannot be empty here, since NextSource would
  // have returned null, so the modulo never divides by zero.
  if (playMode == PlayMode::Sequential) currentSourceIndex = (currentSourceIndex + 1) % sources.size();
}

AudioSource* SfxPlayer::NextSource() const {
  if (playMode == PlayMode::Sequential) return sources.empty() ? nullptr : sources[currentSourceIndex].get();
  for (const auto& source : sources) {
    if (source && !source->IsPlaying()) return source.get();
  }
  return nullptr;
}

void SfxPlayer::Stop() {
  for (const auto& source : sources) {
    if (source && source->IsPlaying()) source->Stop();
  }
}

void SfxPlayer::Pause() {
  for (const auto& source : sources) {
    if (source) source->Pause();
  }
}

double SfxPlayer::TimeSinceLastPlay() const { return Time::realNow - lastPlayTime; }

Sound SfxPlayer::RandomClip() const { return clips.empty() ? Sound{} : Random::Pick(clips); }

}  // namespace ember
