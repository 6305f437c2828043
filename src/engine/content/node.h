#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// A mistake in the content. The message names the file, the line and what was expected.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of YAML that remembers where it was written. Immutable, and cheap to copy.
class Node {
 public:
  enum class Kind { Null, Scalar, List, Map };
  struct Entry;

  /// The file's name is kept for the life of the program, so that equal files have equal pointers.
  struct Origin {
    const std::string* file = nullptr;
    int line = 0;
  };

  Node();
  Node(Origin origin, std::nullptr_t);
  Node(Origin origin, std::string text);
  Node(Origin origin, std::vector<Node> items);
  Node(Origin origin, std::vector<Entry> entries);
  static Node Parse(const std::string& yaml, const std::string& fileName);

  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsScalar() const { return GetKind() == Kind::Scalar; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsMap() const { return GetKind() == Kind::Map; }
  Kind GetKind() const;
  Origin Where() const;
  /// Is it the very same node, not merely an equal one?
  bool IsSame(const Node& other) const { return data_ == other.data_; }

  // Each of these throws a `ContentError` when the node is something else. Null counts as an empty list or map.
  const std::string& Text() const;
  int Int() const;
  float Float() const;
  bool Bool() const;
  const std::vector<Node>& Items() const;
  const std::vector<Entry>& Entries() const;

  /// Null when the key is missing.
  const Node* Find(std::string_view key) const;
  /// Throws when the key is missing.
  const Node& At(std::string_view key) const;

  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  struct Data;
  std::shared_ptr<const Data> data_;
};

struct Node::Entry {
  std::string key;
  Node value;
};

}  // namespace ember
