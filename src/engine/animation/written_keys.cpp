/*
 * Reads the keys of a curve, track or event list from a content node into one list sorted by time,
 * leaving each value for the caller to read.
 */
#include "engine/animation/written_keys.h"

#include "engine/content/values.h"

namespace ember {
namespace {

Ease ReadEase(const Node& name) { return static_cast<Ease>(ReadEnum(EnumNames(Ease{}), name)); }

}  // namespace

Ease ReadEaseEntry(const Node& map, Ease usualEase) {
  const Node* name = map.Find("ease");
  return name ? ReadEase(*name) : usualEase;
}

std::vector<WrittenKey> ReadKeys(const Node& node, Ease usualEase, std::string_view ignoredEntry) {
  if (!node.IsMap()) return {{0, usualEase, node}};

  usualEase = ReadEaseEntry(node, usualEase);
  std::vector<WrittenKey> keys;
  for (const auto& [label, value] : node.Entries()) {
    if (label == "ease" || label == ignoredEntry) continue;
    const size_t blank = label.find(' ');
    // In "0.3 outBack" the text before the blank is the time and the rest is the ease; a label
    // without a blank is a time alone.
    const float time = Node(value.Where(), label.substr(0, blank)).Float();
    const Ease ease = blank == std::string::npos ? usualEase : ReadEase(Node(value.Where(), label.substr(blank + 1)));
    keys.push_back({time, ease, value});
  }
  if (keys.empty()) node.Fail("expected at least one key, as in {0: 1}");
  // Stable, so keys with equal times keep the order they have in the map.
  std::ranges::stable_sort(keys, {}, &WrittenKey::time);
  return keys;
}

}  // namespace ember
