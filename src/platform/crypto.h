#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);
std::string Base64(std::string_view bytes);
/// From the system's secure generator. Throws std::runtime_error when it has none to give.
std::string RandomBytes(size_t count);

/// AES-256-GCM under a key derived from `secret`: a fresh nonce, the cipher text and the tag, in that order.
std::string Seal(std::string_view secret, std::string_view plain);
/// None when the secret is another or any byte was changed.
std::optional<std::string> Unseal(std::string_view secret, std::string_view sealed);

}  // namespace ember
