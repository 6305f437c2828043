/*
 * Keeps one shared texture per picture name and decodes pixels only when a level is asked for. A
 * lookup reads just the size from the file; `Level` later builds the wanted size and adds its
 * bytes to a running total. The end of a frame compares that total with a budget and strips
 * pictures not drawn lately of their pixels, but not of their entries, so pointers handed out stay
 * valid.
 */
#include "platform/graphics/texture.h"

#include <algorithm>
#include <atomic>
#include <map>

#include "platform/graphics/packed_picture.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace ember {
namespace {

constexpr std::size_t kCacheBudget = std::size_t{40} << 20;

std::atomic<std::uint64_t> nextLevelId = 1;
std::atomic<std::size_t> cachedBytes = 0;
std::uint64_t frame = 1;

auto& Library() {
  static std::map<std::string, std::unique_ptr<Texture>, std::less<>> library;
  return library;
}

std::string PathOf(std::string_view name) {
  return fmt::format("{}/art/{}{}", AssetsFolder(), name, PackedPicture::kExtension);
}

}  // namespace

TextureLevel::TextureLevel(Bitmap pixels) : bitmap(std::move(pixels)), spans(bitmap.height), id(nextLevelId++) {
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* row = bitmap.Row(y);
    Span& span = spans[y];
    // The right end is trimmed first and bounds the left one: a row 0, 0, 5, 7, 0 gives 2 to 4,
    // and a wholly transparent row gives 0 to 0.
    span.end = bitmap.width;
    while (span.end > 0 && row[span.end - 1] == 0) --span.end;
    while (span.begin < span.end && row[span.begin] == 0) ++span.begin;
  }
}

Texture::Texture(Bitmap pixels) { Replace(std::move(pixels)); }

Texture::Texture(std::string name, int width, int height) : name(std::move(name)), width(width), height(height) {}

const Texture* Texture::Find(std::string_view name) {
  if (const auto known = Library().find(name); known != Library().end()) return known->second.get();
  const auto size = PackedPicture::ReadSize(PathOf(name));
  // A name without a picture gets no entry, so the next call looks for the file again.
  if (!size) return nullptr;
  auto& entry = Library()[std::string(name)];
  entry.reset(new Texture(std::string(name), size->x, size->y));
  return entry.get();
}

void Texture::Replace(Bitmap pixels) {
  width = pixels.width;
  height = pixels.height;
  levels = {};
  levels[0] = std::make_unique<TextureLevel>(std::move(pixels));
}

void Texture::MarkDrawn() const { lastDrawn = frame; }

const TextureLevel& Texture::Level(int level) const {
  if (levels[level]) return *levels[level];

  // The nearest finer level is the cheapest source. For level 3 with nothing held, `finer` ends at
  // -1, the file is read at half size as level 1, and two halvings follow.
  int finer = level;
  while (finer >= 0 && !levels[finer]) --finer;
  Bitmap pixels = finer < 0 ? Decode(level > 0) : levels[finer]->bitmap.Halved();
  for (int reached = std::max(finer, 0) + 1; reached < level; ++reached) pixels = pixels.Halved();
  // Only named textures count, because `ReleaseDownTo` subtracts the bytes of library entries
  // alone.
  if (!name.empty()) cachedBytes += pixels.pixels.size() * sizeof(Pixel);
  levels[level] = std::make_unique<TextureLevel>(std::move(pixels));
  return *levels[level];
}

Bitmap Texture::Decode(bool halved) const {
  try {
    return PackedPicture::Read(PathOf(name), halved);
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    return {1, 1};
  }
}

std::size_t Texture::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& level : levels) bytes += level ? level->bitmap.pixels.size() * sizeof(Pixel) : 0;
  return bytes;
}

std::size_t Texture::CachedBytes() { return cachedBytes; }

void Texture::EndFrame() {
  ++frame;
  if (cachedBytes > kCacheBudget) ReleaseDownTo(kCacheBudget);
}

void Texture::ReleaseUnused() { ReleaseDownTo(0); }

void Texture::ReleaseDownTo(std::size_t bytes) {
  std::vector<Texture*> unused;
  for (const auto& [name, texture] : Library()) {
    // A picture drawn in frame 7 is kept while `frame` is 8, just after `EndFrame` has advanced
    // it, and may go from 9 on.
    if (texture->lastDrawn + 1 < frame && texture->Bytes() > 0) unused.push_back(texture.get());
  }
  std::ranges::sort(unused, {}, &Texture::lastDrawn);
  for (Texture* texture : unused) {
    if (cachedBytes <= bytes) return;
    cachedBytes -= texture->Bytes();
    texture->levels = {};
  }
}

}  // namespace ember
