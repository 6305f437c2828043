/*
 * Looks a clip up by its file and hands out pointers to one shared record for each, so two sounds
 * are equal when they point to the same record.
 */
#include "engine/audio/sound.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/content/content.h"
#include "platform/audio/wav.h"

namespace ember {

const Sound::Clip Sound::kNone{};

Sound Sound::Named(std::string_view name) {
  // Nothing is erased, and a rehash leaves the entries in place, so the pointers held by sounds
  // stay valid.
  static std::unordered_map<std::string, Clip> clips;
  const std::string file = Content::AssetPath(fmt::format("audio/{}.wav", name));
  auto known = clips.find(file);
  if (known == clips.end()) {
    const std::optional<Wav> wav = Wav::ReadHeader(file);
    if (!wav || wav->frames == 0) return {};
    known = clips.emplace(file, Clip{std::string(name), file, wav->Seconds()}).first;
  }
  Sound sound;
  sound.clip_ = &known->second;
  return sound;
}

void Sound::Read(const Node& node, const Reader&) {
  *this = node.IsNull() ? Sound{} : Named(node.Text());
  if (!node.IsNull() && !*this) {
    node.Fail(fmt::format("unknown sound '{}'; expected a clip of content/audio/, such as ui/click", node.Text()));
  }
}

}  // namespace ember
