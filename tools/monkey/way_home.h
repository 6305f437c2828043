#pragma once

#include <functional>

namespace ember {

class Driver;

/// The home screen is whole, and can be used.
bool IsAtHome();

/// Leaves whatever is on the screen as a lost player would: by the back key, and where that leads in a circle, by
/// trying every control. Answers whether it got home within that many seconds. `afterMove` is told of every attempt.
bool FindWayHome(Driver& game, float seconds, const std::function<void(std::string_view)>& afterMove = {});

}  // namespace ember
