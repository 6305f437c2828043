/*
 * Builds a random identifier from the system's random device, fixing the version digit to 4 and
 * the variant's top bits to binary 10.
 */
#include <fmt/core.h>

#include <random>

#include "platform/device.h"

namespace ember {

std::string NewGuid() {
  std::random_device random;
  const uint32_t version = (random() & 0x0fff) | 0x4000;
  const uint32_t variant = (random() & 0x3fff) | 0x8000;
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff, version, variant,
                     random() & 0xffff, random());
}

}  // namespace ember
