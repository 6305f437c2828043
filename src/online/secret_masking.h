#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The text with every spelling of the secret blotted out, each character of it spelt in any of these ways, in any
/// mixture:
/// - as it is, or each of its bytes percent-encoded in either case ("%2F", "%c3%a9");
/// - with JSON escapes: a backslash before it ("\/", "\""), the short escapes "\b", "\f", "\n", "\r" and "\t", or
///   "\u" escapes in either case: one code point ("\u002f", "\u00E9"), a surrogate pair beyond it ("\ud83d\ude00"),
///   or each byte read as one code point ("\u00c3\u00a9");
/// - a space for a '+' and a '+' for a space, in all these spellings, as form decoding and encoding turn them.
/// An empty secret changes nothing.
std::string WithoutSecret(std::string_view text, std::string_view secret);

}  // namespace ember
