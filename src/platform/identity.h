#pragma once

#include <string>

namespace ember {

/// A random version-4 UUID in its 36-character lower-case form. It takes no draw from the game's seeded generator.
std::string NewGuid();

/// An identifier derived from the machine's own, which it does not give away. On a machine without one it is random,
/// and kept in `fallbackFile`.
std::string MachineIdentifier(const std::string& fallbackFile);

}  // namespace ember
