/*
 * Keeps a small ring of OpenAL buffers filled with successive pieces of a file. Each Feed takes
 * the played buffers off the source and refills them, until the file ends, cannot be read or is
 * abandoned.
 */
#include "platform/audio/stream.h"

namespace ember {

Stream::Stream(ALuint source, std::string file, const Wav& header, double fromSeconds)
    : source(source), file(std::move(file)), header(header), nextFrame(static_cast<size_t>(fromSeconds * header.rate)) {
  alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

Stream::~Stream() {
  // OpenAL does not delete buffers that are attached to a source, so it is stopped and emptied
  // first.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

bool Stream::Feed(bool loop) {
  ALint played = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
  for (ALuint buffer = 0; played > 0; --played) alSourceUnqueueBuffers(source, 1, &buffer);

  ALint queued = 0;
  alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
  for (; !abandoned && queued < std::ssize(buffers); ++queued) {
    if (nextFrame >= header.frames && !loop) break;
    if (nextFrame >= header.frames) nextFrame = 0;
    const std::optional<Wav> piece = Wav::Read(file, nextFrame, static_cast<size_t>(kPieceSeconds * header.rate));
    abandoned = !piece || piece->frames == 0;
    if (abandoned) break;
    nextFrame += piece->frames;
    // Buffers come off the queue in the order they went on, so the next in turn is free: the sixth
    // piece goes into buffers[1].
    const ALuint buffer = buffers[piecesQueued++ % buffers.size()];
    alBufferData(buffer, AL_FORMAT_STEREO16, piece->samples.data(),
                 static_cast<ALsizei>(piece->samples.size() * sizeof(int16_t)), header.rate);
    alSourceQueueBuffers(source, 1, &buffer);
  }
  return queued > 0;
}

}  // namespace ember
