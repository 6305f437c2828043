#pragma once

#include <string>

namespace ember {

/// Tells the player, in a box of its own, why the game cannot start: a launch from the desktop has no terminal to read.
/// Returns once the box is closed, or at once where there is no display.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace ember
