#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The reverse of `DecodeUtf8`.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace ember
