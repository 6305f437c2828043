#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The text with every spelling of the secret blotted out: as it is, percent-encoded in either case, or with JSON
/// escapes ("\/", "\u002F"), in any mixture. An empty secret changes nothing.
std::string WithoutSecret(std::string_view text, std::string_view secret);

}  // namespace ember
