/*
 * Keeps a list of playbacks with their own positions and makes the Speaker follow it whenever one
 * is ready. Play, Stop and Pause edit the list, while EndFrame and the global pause switches pass
 * the controls on. Since positions advance by real time here, sounds run out on schedule without a
 * device, and one that gets its voice late starts at the right place.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace ember {

template <class Condition>
void Mixer::StopIf(Condition condition) {
  std::erase_if(playbacks_, [&](const Playback& playback) {
    if (!condition(playback)) return false;
    if (Speaker* speaker = Speaker::Ready()) speaker->Stop(playback.voice);
    return true;
  });
}

// More than the busiest battle plays at once, so that a rare crowd of sounds does not make the list grow for good.
constexpr size_t kPlaybacksAtOnce = 128;

Mixer::Mixer() { playbacks_.reserve(kPlaybacksAtOnce); }

Mixer::~Mixer() {
  StopIf([](const Playback&) { return true; });
}

void Mixer::EndFrame() {
  // Goes first because it drops playbacks whose source is gone, which ControlsOf would
  // dereference.
  UpdateSpeaker();
  for (Playback& playback : playbacks_) {
    const Speaker::Controls controls = ControlsOf(playback);
    if (!controls.paused) playback.position += Time::realDelta * controls.pitch;
    // A looped clip of 2 seconds that stands at 2.1 wraps to 0.1, so the removal below does not
    // take it.
    if (controls.loop) playback.position = std::fmod(playback.position, playback.sound.Seconds());
  }
  // The speaker's clock is not ours, so a clip that has run out is left to ring to its end.
  std::erase_if(playbacks_, [](const Playback& playback) { return playback.position >= playback.sound.Seconds(); });
}

void Mixer::Play(AudioSource& source) {
  StopIf([&](const Playback& playback) {
    // Clears this source's main sound unless it is the paused clip about to be resumed. One-shots
    // stay, so a source has at most one playback that is not a one-shot.
    return playback.source == &source && !playback.oneShot && !(playback.paused && playback.sound == source.clip);
  });
  bool resumed = false;
  for (Playback& playback : playbacks_) {
    if (playback.source != &source) continue;
    // Wakes paused one-shots too, but they do not count as resuming the clip.
    playback.paused = false;
    resumed |= !playback.oneShot;
  }
  if (!resumed && source.clip) playbacks_.push_back({.source = source, .sound = source.clip});
}

void Mixer::PlayOneShot(AudioSource& source, Sound sound, float volumeScale) {
  if (sound) playbacks_.push_back({.source = source, .sound = sound, .oneShot = true, .volumeScale = volumeScale});
}

void Mixer::Stop(const AudioSource& source) {
  StopIf([&](const Playback& playback) { return playback.source == &source; });
}

void Mixer::Pause(const AudioSource& source) {
  for (Playback& playback : playbacks_) playback.paused |= playback.source == &source;
}

bool Mixer::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(playbacks_,
                             [&](const Playback& playback) { return playback.source == &source && !playback.paused; });
}

void Mixer::SetPaused(bool paused) {
  paused_ = paused;
  // Reaches the running voices at once instead of when the frame ends.
  UpdateSpeaker();
}

void Mixer::SetSuspended(bool suspended) {
  suspended_ = suspended;
  UpdateSpeaker();
}

Speaker::Controls Mixer::ControlsOf(const Playback& playback) const {
  const AudioSource& source = *playback.source;
  // A source at 0.8 with a scale of 2 plays at 1, not at 1.6.
  return {.volume = std::clamp(source.volume * playback.volumeScale, 0.f, 1.f),
          .pitch = std::max(source.pitch, 0.f),
          .loop = source.loop && !playback.oneShot,
          .paused = playback.paused || paused_ || suspended_};
}

void Mixer::UpdateSpeaker() {
  StopIf([](const Playback& playback) { return !playback.source; });
  Speaker* speaker = Speaker::Ready();
  if (!speaker) return;
  speaker->Feed();
  for (Playback& playback : playbacks_) {
    const Speaker::Controls controls = ControlsOf(playback);
    // Voice 0 means not started yet. A silent or paused playback waits without a voice, and its
    // position moves on unless it is paused, so it starts from there once it can be heard.
    if (playback.voice != 0) {
      speaker->Adjust(playback.voice, controls);
    } else if (controls.volume > 0 && !controls.paused) {
      playback.voice = speaker->Start(playback.sound.File(), playback.position, controls);
    }
  }
}

}  // namespace ember
