#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/content/node.h"

namespace ember {

/// A key of a curve or a track as content writes it, `0.3: value` or `0.3 outBack: value`, with its value still unread.
struct WrittenKey {
  float time;
  Ease ease;
  Node value;
};

/// The keys of a map by rising time; an entry `ease` replaces `usualEase`. Anything but a map is one key at time 0.
std::vector<WrittenKey> ReadKeys(const Node& node, Ease usualEase, std::string_view ignoredEntry = {});

/// The map's entry `ease`, or else `usualEase`.
Ease ReadEaseEntry(const Node& map, Ease usualEase);

}  // namespace ember
