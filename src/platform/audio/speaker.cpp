/*
 * Plays WAV files on a fixed set of OpenAL sources, short ones from buffers kept in memory and
 * long stereo ones through a Stream. A sound card is opened on a thread of its own, and Ready
 * gives out the speaker once that is done. Start picks a channel and returns a voice; Adjust and
 * Stop look it up again, so that a stale voice leaves later plays alone. Feed must be called
 * regularly, as it refills the streams and frees the channels of finished ones.
 */
#include "platform/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <cmath>

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "platform/audio/stream.h"
#include "platform/audio/wav.h"
#include "platform/log.h"

namespace ember {
namespace {

constexpr size_t kChannelCount = 64;
/// The clips leave headroom for one another. This takes some of it back, and the limiter catches a pile-up.
constexpr float kMasterGain = 1.4f;
constexpr double kLongestClipSeconds = 10;

Speaker* current = nullptr;

/// Everything is played as stereo: OpenAL would place a mono clip in space, and so make it quieter than the music.
std::vector<int16_t> Stereo(Wav wav) {
  if (wav.channels == 2) return std::move(wav.samples);
  std::vector<int16_t> samples(wav.frames * 2);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = wav.samples[i / 2];
  return samples;
}

struct Channel {
  bool IsSilent() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_INITIAL || state == AL_STOPPED;
  }
  bool IsFree() const { return !stream && IsSilent(); }

  // Pausing a source that has not started does nothing in OpenAL, so a play that begins paused is
  // started first and paused straight after.
  void Begin() const {
    alSourcePlay(source);
    if (controls.paused) alSourcePause(source);
  }

  void Feed() {
    if (!stream) return;
    // Asked first, because a source that has run dry counts even new pieces as played.
    const bool ranDry = IsSilent();
    if (!stream->Feed(controls.loop)) {
      stream.reset();
    } else if (ranDry) {
      Begin();
    }
  }

  void Set(const Speaker::Controls& wanted) {
    alSourcef(source, AL_GAIN, wanted.volume);
    alSourcef(source, AL_PITCH, wanted.pitch);
    // A looping source would repeat its queue without releasing pieces as played, so a stream
    // loops by reading its file from the start again.
    alSourcei(source, AL_LOOPING, wanted.loop && !stream);
    controls = wanted;
  }

  ALuint source = 0;
  Speaker::Voice voice = 0;
  Speaker::Controls controls;
  std::optional<Stream> stream;
};

}  // namespace

struct Speaker::State {
  void Open(Output output) {
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,     ALC_HRTF_SOFT, ALC_FALSE,
                                      ALC_STEREO_SOURCES,      kChannelCount};
    if (output == Output::Loopback) {
      attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    }
    attributes.push_back(0);
    device = output == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, attributes.data());
    if (!context || !alcMakeContextCurrent(context)) return Log::Warning("No sound device: playing silently");

    alListenerf(AL_GAIN, kMasterGain);
    for (Channel& channel : channels) {
      alGenSources(1, &channel.source);
      alSourcef(channel.source, AL_MAX_GAIN, kMasterGain);
    }
    // Set last, because from here on Ready lets callers use the channels, and they take no lock.
    open = true;
  }

  void Close() {
    if (open) {
      // The order matters: a stream's destructor still uses the source, and OpenAL refuses to
      // delete a buffer that a source holds, so the shared buffers go last.
      for (Channel& channel : channels) {
        channel.stream.reset();
        alDeleteSources(1, &channel.source);
      }
      for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  /// 0 for a file that cannot be read, which is reported once.
  ALuint Buffer(const std::string& file) {
    const auto [entry, isNew] = buffers.try_emplace(file, 0);
    if (!isNew) return entry->second;
    std::optional<Wav> wav = Wav::Read(file);
    if (!wav) {
      Log::Warning("{} cannot be played", file);
      return 0;
    }
    const int rate = wav->rate;
    const std::vector<int16_t> samples = Stereo(std::move(*wav));
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, AL_FORMAT_STEREO16, samples.data(), samples.size() * sizeof(int16_t), rate);
    return entry->second;
  }

  Channel* Find(Voice voice) {
    // The remainder gives the channel, and the full number tells whether it still has this voice.
    // Voice 197 is 3 * 64 + 5: the third play, on channel 5.
    Channel& channel = channels[voice % kChannelCount];
    return voice != 0 && channel.voice == voice ? &channel : nullptr;
  }

  /// Until `open` is set, everything here belongs to the opening thread.
  std::atomic<bool> open = false;
  std::thread opener;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::array<Channel, kChannelCount> channels;
  std::unordered_map<std::string, ALuint> buffers;
  uint64_t plays = 0;
};

Speaker::Speaker(Output output) : state(std::make_unique<State>()) {
  if (current) throw std::logic_error("There is a speaker already");
  if (output == Output::Card) {
    state->opener = std::thread(&State::Open, state.get(), output);
  } else {
    state->Open(output);
  }
  current = this;
}

Speaker::~Speaker() {
  current = nullptr;
  if (state->opener.joinable()) state->opener.join();
  state->Close();
}

Speaker* Speaker::Ready() { return current && current->state->open ? current : nullptr; }

Speaker::Voice Speaker::Start(const std::string& file, double fromSeconds, const Controls& controls) {
  auto channel = std::ranges::find_if(state->channels, &Channel::IsFree);
  // With no channel free, one that was stopped and is just running out in silence is taken over;
  // Stop marks it with voice 0.
  if (channel == state->channels.end()) channel = std::ranges::find(state->channels, Voice{}, &Channel::voice);
  if (channel == state->channels.end()) return 0;
  // Only a file not yet buffered has its header read. A stereo file of 12 seconds is streamed, a
  // mono one of that length is loaded whole, and an unreadable one goes on to Buffer, which
  // reports it.
  const std::optional<Wav> header = state->buffers.contains(file) ? std::nullopt : Wav::ReadHeader(file);
  const bool streamed = header && header->channels == 2 && header->Seconds() > kLongestClipSeconds;
  const ALuint buffer = streamed ? 0 : state->Buffer(file);
  if (!streamed && buffer == 0) return 0;

  channel->stream.reset();
  alSourceRewind(channel->source);
  alSourcei(channel->source, AL_BUFFER, buffer);
  if (streamed) {
    // The first pieces are queued before Begin, since a source with an empty queue would stop at
    // once.
    channel->stream.emplace(channel->source, file, *header, fromSeconds).Feed(controls.loop);
  } else {
    alSourcef(channel->source, AL_SEC_OFFSET, fromSeconds);
  }
  channel->Set(controls);
  channel->Begin();
  return channel->voice = ++state->plays * kChannelCount + (channel - state->channels.begin());
}

void Speaker::Adjust(Voice voice, const Controls& controls) {
  Channel* channel = state->Find(voice);
  if (!channel || channel->controls == controls || channel->IsFree()) return;
  // Done only when `paused` changes, because alSourcePlay on a source that is playing starts it
  // again from the beginning.
  if (controls.paused != channel->controls.paused) (controls.paused ? alSourcePause : alSourcePlay)(channel->source);
  channel->Set(controls);
}

void Speaker::Stop(Voice voice) {
  Channel* channel = state->Find(voice);
  if (!channel) return;
  // Stopping a source in mid-wave clicks, whereas a change of volume is smoothed. So it runs out in silence.
  if (channel->controls.paused) alSourceStop(channel->source);
  if (channel->stream) channel->stream->Abandon();
  // This also turns looping off, so a looping clip ends after its present pass instead of holding
  // the channel in silence.
  channel->Set({.volume = 0});
  channel->voice = 0;
}

void Speaker::Feed() {
  for (Channel& channel : state->channels) channel.Feed();
}

std::vector<float> Speaker::Render(double seconds) {
  const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
  std::vector<float> samples(size_t{2} * frames);
  constexpr auto kSlice = static_cast<ALCsizei>(Stream::kPieceSeconds * kLoopbackRate);
  // The streams are fed before each half second, as rendering can outrun real time: 1.2 seconds
  // are 52920 frames, taken as 22050, 22050 and 8820. Without an open device the samples stay
  // zero.
  for (ALCsizei done = 0; state->open && done < frames; done += kSlice) {
    Feed();
    alcRenderSamplesSOFT(state->device, &samples[size_t{2} * done], std::min(kSlice, frames - done));
  }
  return samples;
}

}  // namespace ember
