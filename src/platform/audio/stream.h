#pragma once

#include <AL/al.h>

#include <array>
#include <string>

#include "platform/audio/wav.h"

namespace ember {

/// Plays a long stereo file through an OpenAL source piece by piece, so that it neither fills the memory nor holds up
/// the frame in which it starts.
class Stream {
 public:
  static constexpr double kPieceSeconds = 0.5;

  /// The source must be stopped and have no buffer.
  Stream(ALuint source, std::string file, const Wav& header, double fromSeconds);
  /// Stops the source.
  ~Stream();
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  /// Queues new pieces in place of those that have been played. Answers whether anything is left to be heard.
  bool Feed(bool loop);
  /// What is queued already is the last.
  void Abandon() { abandoned = true; }

 private:
  ALuint source;
  std::string file;
  Wav header;
  size_t nextFrame;
  bool abandoned = false;
  std::array<ALuint, 4> buffers{};
  /// The buffers are used in turn.
  size_t piecesQueued = 0;
};

}  // namespace ember
