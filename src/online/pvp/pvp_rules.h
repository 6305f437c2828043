#pragma once

namespace ember {

/// The rules of a one-to-one scene.
struct PvpRules {
  int playerLives = 3;
  /// With the local ship.
  int playerCount = 2;
};

}  // namespace ember
