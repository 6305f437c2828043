#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/object.h"

// What a player can read and tap right now, for tools and tests.

namespace ember {

/// The texts that are drawn and on the screen, back to front, without mark-up.
std::vector<std::string> VisibleTexts();

struct ReachableControl {
  std::string path;
  /// The component's name, such as "Button".
  std::string kind;
  /// The visible texts inside it, joined by blanks.
  std::string label;
  std::vector<std::string> calls;
  /// Where a tap reaches it, in fractions of the screen.
  Vec2 position{};
  Ref<Object> object;
};

/// The controls that a tap would set off, back to front: active, interactable, on the screen and not covered. With
/// `switchedOff`, those that a tap would reach but that are not interactable, and so refuse it.
std::vector<ReachableControl> ReachableControls(bool switchedOff = false);

/// One line for each uncovered text that is clipped, overlaps another or is too small to read, and for each
/// reachable control that is too small to hit.
std::vector<std::string> AuditScreen();

}  // namespace ember
