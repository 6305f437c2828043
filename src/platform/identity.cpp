/*
 * Derives a stable device identifier by hashing a seed, which comes from the system, from a saved
 * file or, failing both, from a new random UUID.
 */
#include "platform/identity.h"

#include <random>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/storage/game_files.h"

namespace ember {
namespace {

constexpr size_t kIdentifierBytes = 16;
constexpr size_t kShortestSeed = 32;

std::string MachineSeed(const std::string& fallbackFile) {
  std::string fresh = NewGuid();
  try {
    if (auto seed = Files::Read("/etc/machine-id"); seed && seed->size() >= kShortestSeed) return *seed;
    if (auto seed = ReadOrSetAside(fallbackFile); seed && seed->size() >= kShortestSeed) return *seed;
    // A saved UUID has 36 characters, so it passes the length check on the next run. If saving
    // throws, `fresh` is still returned, but the next run gets another.
    Files::Replace(fallbackFile, fresh);
  } catch (const std::runtime_error& error) {
    Log::Warning("The device identifier will not outlast this run: {}", error.what());
  }
  return fresh;
}

}  // namespace

std::string NewGuid() {
  std::random_device random;
  const uint32_t version = (random() & 0x0fff) | 0x4000;
  const uint32_t variant = (random() & 0x3fff) | 0x8000;
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff, version, variant,
                     random() & 0xffff, random());
}

std::string MachineIdentifier(const std::string& fallbackFile) {
  std::string identifier;
  // Sixteen bytes of the digest become 32 hexadecimal digits; `02x` keeps the leading zero of a
  // byte such as 0x0a.
  for (const unsigned char byte : Sha256("emberwake device:" + MachineSeed(fallbackFile)).substr(0, kIdentifierBytes)) {
    identifier += fmt::format("{:02x}", byte);
  }
  return identifier;
}

}  // namespace ember
