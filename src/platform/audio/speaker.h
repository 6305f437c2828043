#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ember {

/// The sound output. At most one exists; without one, or without a sound card, the game plays silently.
class Speaker {
 public:
  enum class Output {
    /// The machine's sound card. It opens in the background, since a sound server can take seconds to answer.
    Card,
    /// Nothing is heard; `Render` hands out the mix.
    Loopback,
  };

  /// Names one play of a file. 0 is none, and one that has ended is ignored.
  using Voice = uint64_t;

  struct Controls {
    bool operator==(const Controls&) const = default;

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
  };

  static constexpr int kLoopbackRate = 44100;

  explicit Speaker(Output output);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  /// Null unless a speaker exists and its device is open by now.
  static Speaker* Ready();

  /// Plays a WAV file, which is loaded on first use, or streamed if it is long. None when it cannot be read or every
  /// voice is taken.
  Voice Start(const std::string& file, double fromSeconds, const Controls& controls);
  void Adjust(Voice voice, const Controls& controls);
  void Stop(Voice voice);
  /// Keeps the streams going. They last two seconds without it.
  void Feed();

  /// The next stretch of a loopback speaker's mix: stereo, interleaved, full scale at 1.
  std::vector<float> Render(double seconds);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace ember
