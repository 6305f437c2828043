/*
 * Stores what a `Node` holds and converts it on request. Copies share one block of constant data
 * through a pointer, which is also what `IsSame` compares. The accessors check the kind before
 * they hand anything out and report a mismatch through `Fail`, which puts file and line before the
 * message if the node has a file.
 */
#include "engine/content/node.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace ember {

// One shape serves all kinds, and the members a kind does not use stay empty. That is how null can
// pass for an empty list or map.
struct Node::Data {
  Kind kind;
  Origin origin;
  std::string text;
  std::vector<Node> items;
  std::vector<Entry> entries;
};

namespace {

template <class Number>
Number ParseNumber(const Node& node, const char* expected) {
  if (!node.IsScalar()) node.Fail(fmt::format("expected {}", expected));
  std::string_view text = node.Text();
  // `std::from_chars` takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: as a whole number, `1.5` stops at the dot and fails. `inf` and
  // `nan` do parse as floats, so they are turned away separately.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    node.Fail(fmt::format("expected {}, not \"{}\"", expected, node.Text()));
  }
  return value;
}

}  // namespace

// All default nodes share one null without an origin.
Node::Node() {
  static const Node nothing({}, nullptr);
  data_ = nothing.data_;
}
Node::Node(Origin origin, std::nullptr_t) : data_(std::make_shared<Data>(Data{Kind::Null, origin})) {}
Node::Node(Origin origin, std::string text)
    : data_(std::make_shared<Data>(Data{Kind::Scalar, origin, std::move(text)})) {}
Node::Node(Origin origin, std::vector<Node> items)
    : data_(std::make_shared<Data>(Data{Kind::List, origin, {}, std::move(items)})) {}
Node::Node(Origin origin, std::vector<Entry> entries)
    : data_(std::make_shared<Data>(Data{Kind::Map, origin, {}, {}, std::move(entries)})) {}

Node::Kind Node::GetKind() const { return data_->kind; }
Node::Origin Node::Where() const { return data_->origin; }

const std::string& Node::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return data_->text;
}

int Node::Int() const { return ParseNumber<int>(*this, "a whole number"); }
float Node::Float() const { return ParseNumber<float>(*this, "a number"); }

bool Node::Bool() const {
  if (!IsScalar() || (Text() != "true" && Text() != "false")) Fail("expected true or false");
  return Text() == "true";
}

const std::vector<Node>& Node::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return data_->items;
}

const std::vector<Node::Entry>& Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
  return data_->entries;
}

// The pointer lasts as long as some node shares this data. A scalar or a list throws here instead
// of answering null.
const Node* Node::Find(std::string_view key) const {
  for (const Entry& entry : Entries()) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

const Node& Node::At(std::string_view key) const {
  const Node* value = Find(key);
  if (!value) Fail(fmt::format("expected \"{}\"", key));
  return *value;
}

void Node::Fail(const std::string& problem) const {
  const Origin origin = Where();
  throw ContentError(origin.file ? fmt::format("{}:{}: {}", *origin.file, origin.line, problem) : problem);
}

}  // namespace ember
