/*
 * Encodes record fields in a byte order that does not depend on the machine, and decodes them from
 * the front of a view. Every read goes through Take, which checks the remaining length.
 */
#include "online/pvp/binary_serializer.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace ember {
namespace {

constexpr size_t kFieldBytes = sizeof(uint32_t);

template <class Number>
Number Within(Number value, Number least, Number most) {
  // Asks whether the value is inside, not outside, so that NaN, which fails every comparison, is
  // rejected.
  if (value >= least && value <= most) return value;
  throw std::runtime_error("A field is out of range");
}

}  // namespace

void BinarySerializer::Writer::Int(int value) {
  // Lowest byte first: 258 becomes 2, 1, 0, 0.
  for (size_t i = 0; i < kFieldBytes; ++i) bytes += static_cast<char>(static_cast<uint32_t>(value) >> (i * CHAR_BIT));
}

void BinarySerializer::Writer::Float(float value) { Int(std::bit_cast<int>(value)); }

void BinarySerializer::Writer::Text(std::string_view text) {
  Count(text.size());
  bytes += text;
}

// The result points into the caller's bytes, which must outlive it.
std::string_view BinarySerializer::Reader::Take(size_t size) {
  if (size > rest.size()) throw std::runtime_error("The record is cut short");
  const std::string_view taken = rest.substr(0, size);
  rest.remove_prefix(size);
  return taken;
}

int BinarySerializer::Reader::Int() {
  const std::string_view field = Take(kFieldBytes);
  uint32_t value = 0;
  // Plain char may be signed; without the uint8_t step, bytes from 128 up would fill the higher
  // bits with ones.
  for (size_t i = 0; i < kFieldBytes; ++i) value |= uint32_t{static_cast<uint8_t>(field[i])} << (i * CHAR_BIT);
  return static_cast<int>(value);
}

int BinarySerializer::Reader::Int(int least, int most) { return Within(Int(), least, most); }

float BinarySerializer::Reader::Float(float least, float most) {
  return Within(std::bit_cast<float>(Int()), least, most);
}

// The lower bound stops a negative length before it could turn into a huge size_t.
std::string BinarySerializer::Reader::Text(int longest) { return std::string(Take(Int(0, longest))); }

std::string BinarySerializer::Join(const std::string& folder, const std::string& fileName) {
  return (std::filesystem::path(folder) / fileName).string();
}

}  // namespace ember
