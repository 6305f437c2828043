/*
 * Writes code points as UTF-8, choosing the lead byte by how many bytes follow it.
 */
#include "engine/ui/text/utf8.h"

namespace ember {

std::string EncodeUtf8(std::u32string_view text) {
  constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  std::string encoded;
  for (const char32_t code : text) {
    // For 0x20AC two bytes follow, which gives E2 82 AC.
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    encoded += static_cast<char>(kLeadBits[following] | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
  }
  return encoded;
}

}  // namespace ember
