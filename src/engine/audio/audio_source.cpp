/*
 * Exposes a sound source to content and passes its calls to the Mixer, which keeps track of what
 * is playing; the source itself holds just settings. Enabling may start the clip, and disabling
 * stops all of the source's sounds.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/content/schema.h"

namespace ember {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume, Between(0, 1))
      .Field("pitch", &AudioSource::pitch, Positive)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Action("Play", &AudioSource::Play)
      .Action("Stop", &AudioSource::Stop)
      .Action("Pause", &AudioSource::Pause);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // A call on a disabled source or in an inactive object is dropped, not saved for later.
  if (IsEnabled() && object().IsActive()) Use<Mixer>().Play(*this);
}

void AudioSource::PlayOneShot(Sound sound, float volumeScale) {
  if (IsEnabled() && object().IsActive()) Use<Mixer>().PlayOneShot(*this, sound, volumeScale);
}

void AudioSource::Stop() { Use<Mixer>().Stop(*this); }

void AudioSource::Pause() { Use<Mixer>().Pause(*this); }

bool AudioSource::IsPlaying() const { return Use<Mixer>().IsPlaying(*this); }

void AudioSource::PauseAll(bool paused) { Use<Mixer>().SetPaused(paused); }

bool AudioSource::AllPaused() { return Use<Mixer>().IsPaused(); }

}  // namespace ember
