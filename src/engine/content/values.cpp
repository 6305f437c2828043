/*
 * Turns parsed nodes into typed values and reports a wrong shape through `Node::Fail`, naming the
 * form that was expected. The templates in the header build on these functions: enumerations go
 * through `ReadEnum`, while vectors and arrays take their elements from `ReadEntries`. That one
 * brings a list, a table by columns or a single value into the same form, a vector of nodes.
 */
#include "engine/content/values.h"

#include <fmt/core.h>

#include <charconv>

namespace ember {
namespace {

const std::vector<Node>& Numbers(const Node& node, size_t fewest, size_t most, const char* shape) {
  if (!node.IsList() || node.Items().size() < fewest || node.Items().size() > most) {
    node.Fail(std::string("expected ") + shape);
  }
  return node.Items();
}

constexpr const char* kColorShape = R"(a colour in quotes, "#rrggbb" or "#rrggbbaa", or [r, g, b, a])";

Color ParseHexColor(const Node& node) {
  // Seven characters are the form without alpha, so "#ff8000" becomes "#ff8000ff", fully opaque.
  const std::string digits = node.Text() + (node.Text().size() == 7 ? "ff" : "");
  uint32_t packed = 0;
  const char* end = digits.data() + digits.size();
  // The length is tested first, so that the later tests have characters to look at. `from_chars`
  // stops at the first character that is no hex digit, so "#12345g78" leaves `ptr` short of `end`
  // and fails.
  if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, packed, 16).ptr != end) {
    node.Fail(fmt::format("expected {}", kColorShape));
  }
  const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void ReadValue(bool& value, const Node& node, const Reader&) { value = node.Bool(); }
void ReadValue(int& value, const Node& node, const Reader&) { value = node.Int(); }
void ReadValue(float& value, const Node& node, const Reader&) { value = node.Float(); }
void ReadValue(std::string& value, const Node& node, const Reader&) { value = node.Text(); }
void ReadValue(Vec2& value, const Node& node, const Reader&) {
  if (node.IsScalar()) {
    value = Vec2{node.Float()};
    return;
  }
  const auto& numbers = Numbers(node, 2, 2, "[x, y]");
  value = {numbers[0].Float(), numbers[1].Float()};
}

void ReadValue(Vec3& value, const Node& node, const Reader&) {
  const auto& numbers = Numbers(node, 2, 3, "[x, y] or [x, y, z]");
  value = {numbers[0].Float(), numbers[1].Float(), numbers.size() > 2 ? numbers[2].Float() : 0};
}

void ReadValue(Color& value, const Node& node, const Reader&) {
  if (node.IsScalar()) {
    value = ParseHexColor(node);
    return;
  }
  const auto& numbers = Numbers(node, 3, 4, kColorShape);
  value = {numbers[0].Float(), numbers[1].Float(), numbers[2].Float(), numbers.size() > 3 ? numbers[3].Float() : 1};
}

void ReadValue(Ref<Object>& value, const Node& node, const Reader& reader) {
  value = node.IsNull() ? nullptr : &reader.Resolve(node);
}

int ReadEnum(std::string_view names, const Node& node) {
  const std::optional<int> value = FindEnumValue(names, node.Text());
  // `Fail` must not return, since the next line reads the optional.
  if (!value) node.Fail(fmt::format("expected one of: {}; not \"{}\"", names, node.Text()));
  return *value;
}

/// The records of a table that is written by columns. A single value stands for a whole column.
static std::vector<Node> RowsOf(const Node& columns) {
  // The longest list sets the number of rows, and a shorter one fails below. With `a: [1, 2]` and
  // `b: 5` the rows are {a: 1, b: 5} and {a: 2, b: 5}; without any list there are none.
  size_t count = 0;
  for (const auto& [key, column] : columns.Entries()) {
    if (column.IsList()) count = std::max(count, column.Items().size());
  }
  std::vector<Node> rows;
  for (size_t row = 0; row < count; ++row) {
    std::vector<Node::Entry> cells;
    for (const auto& [key, column] : columns.Entries()) {
      if (column.IsList() && column.Items().size() != count) column.Fail("expected a list of " + std::to_string(count));
      cells.push_back({key, column.IsList() ? column.Items()[row] : column});
    }
    rows.emplace_back(columns.Where(), std::move(cells));
  }
  return rows;
}

std::vector<Node> ReadEntries(const Node& node, const Reader& reader, bool areReferences) {
  // Tested first, since a map would otherwise be wrapped as a single entry.
  if (const Node* columns = node.IsMap() ? node.Find("byColumns") : nullptr) return RowsOf(*columns);
  std::vector<Node> written = node.IsList() || node.IsNull() ? node.Items() : std::vector{node};
  if (!areReferences) return written;
  std::vector<Node> entries;
  for (const Node& reference : written) {
    for (const Node& one : reader.Spread(reference)) entries.push_back(one);
  }
  return entries;
}

}  // namespace ember
