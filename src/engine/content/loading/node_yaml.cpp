/*
 * Parses YAML text into trees of `Node` by pulling events from libyaml one at a time.
 * `Node::Parse` makes a `TreeReader` for each text, and `ReadDocument` descends from the top
 * value. Every read function expects the first event of its value to be the present one and leaves
 * the last event of that value present, so the caller advances between values. Malformed text
 * surfaces as a `ContentError` with file and line.
 */
#include <yaml.h>

#include <map>
#include <new>
#include <set>

#include "engine/content/node.h"

namespace ember {
namespace {

std::string_view View(const yaml_char_t* text) { return reinterpret_cast<const char*>(text); }

/// Builds nodes from the events of libyaml, which reads several times faster than yaml-cpp does.
class TreeReader {
 public:
  // The parser keeps a pointer into `yaml` rather than a copy, so the text must outlive the
  // reader.
  TreeReader(const std::string& yaml, const std::string* file) : file_(file) {
    if (!yaml_parser_initialize(&parser_)) throw std::bad_alloc();
    yaml_parser_set_input_string(&parser_, reinterpret_cast<const yaml_char_t*>(yaml.data()), yaml.size());
  }
  // A copy would delete the same parser and event twice.
  TreeReader(const TreeReader&) = delete;
  TreeReader& operator=(const TreeReader&) = delete;
  ~TreeReader() {
    yaml_event_delete(&event_);
    yaml_parser_delete(&parser_);
  }

  Node ReadDocument() {
    Advance();
    if (Advance() != YAML_DOCUMENT_START_EVENT) return {{file_, 1}, nullptr};
    Advance();
    Node top = ReadValue();
    // Only this finds what stands after the end of the top value.
    while (Advance() != YAML_STREAM_END_EVENT) continue;
    return top;
  }

 private:
  // libyaml counts lines from 0, messages from 1.
  Node::Origin At(const yaml_mark_t& mark) const { return {file_, static_cast<int>(mark.line) + 1}; }
  [[noreturn]] void Fail(const yaml_mark_t& mark, const std::string& problem) const {
    Node(At(mark), nullptr).Fail(problem);
  }

  // Frees the strings of the previous event, so whatever is needed from it must be copied before
  // this call.
  yaml_event_type_t Advance() {
    yaml_event_delete(&event_);
    if (yaml_parser_parse(&parser_, &event_)) return event_.type;
    const std::string problem = parser_.problem ? parser_.problem : "out of memory";
    if (!parser_.context) Fail(parser_.problem_mark, problem);
    Fail(parser_.problem_mark,
         problem + " " + parser_.context + " from line " + std::to_string(At(parser_.context_mark).line));
  }

  /// The value that begins with the present event.
  Node ReadValue() {
    switch (event_.type) {
      case YAML_ALIAS_EVENT: return ReadAlias();
      case YAML_SEQUENCE_START_EVENT: return ReadNamed(event_.data.sequence_start.anchor, &TreeReader::ReadList);
      case YAML_MAPPING_START_EVENT: return ReadNamed(event_.data.mapping_start.anchor, &TreeReader::ReadMap);
      default: return ReadNamed(event_.data.scalar.anchor, &TreeReader::ReadScalar);
    }
  }

  // The name is entered only after its value has been read. An alias inside that value cannot
  // refer to the value itself, which keeps trees free of cycles. A later anchor of the same name
  // replaces the earlier one.
  Node ReadNamed(const yaml_char_t* anchor, Node (TreeReader::*read)()) {
    if (!anchor) return (this->*read)();
    const std::string name(View(anchor));
    return anchors_[name] = (this->*read)();
  }

  // The alias shares the anchored node, so its origin is the line of the anchor, not of the alias.
  Node ReadAlias() const {
    const std::string name(View(event_.data.alias.anchor));
    const auto anchor = anchors_.find(name);
    if (anchor == anchors_.end()) Fail(event_.start_mark, "there is no anchor &" + name);
    return anchor->second;
  }

  Node ReadScalar() {
    const std::string_view text = View(event_.data.scalar.value);
    const bool spellsNull = text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
    // Only plain text can mean null: `a:` and `a: ~` give null, but `a: ""` and `a: "null"` give
    // text.
    if (spellsNull && event_.data.scalar.style == YAML_PLAIN_SCALAR_STYLE) return {At(event_.start_mark), nullptr};
    return {At(event_.start_mark), std::string(text)};
  }

  Node ReadList() {
    const Node::Origin origin = At(event_.start_mark);
    std::vector<Node> items;
    while (Advance() != YAML_SEQUENCE_END_EVENT) items.push_back(ReadValue());
    return {origin, std::move(items)};
  }

  Node ReadMap() {
    const Node::Origin origin = At(event_.start_mark);
    std::vector<Node::Entry> entries;
    while (Advance() != YAML_MAPPING_END_EVENT) {
      // A key that is null, a list or a map fails in `Text`.
      const Node key = ReadValue();
      for (const Node::Entry& earlier : entries) {
        if (earlier.key == key.Text()) key.Fail("\"" + earlier.key + "\" is given twice");
      }
      Advance();
      entries.push_back({key.Text(), ReadValue()});
    }
    return {origin, std::move(entries)};
  }

  const std::string* file_;
  yaml_parser_t parser_{};
  yaml_event_t event_{};
  std::map<std::string, Node> anchors_;
};

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
  // Elements of a set keep their address as it grows, so origins can point at them.
  static std::set<std::string> fileNames;
  return TreeReader(yaml, &*fileNames.insert(fileName).first).ReadDocument();
}

}  // namespace ember
