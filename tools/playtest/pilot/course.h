#pragma once

#include "playtest/pilot/sight.h"

namespace ember {

/// How fast a thumb drags the ship, in world units a second: across the screen in two thirds of a second.
inline constexpr float kPilotSpeed = 7;

struct ShipState {
  Vec2 position{};
  float radius = 0;
  Box room;  ///< Where it can be dragged.
};

/// Where to head next: towards a pickup or under an enemy, by a way that nothing in sight is about to cross.
Vec2 ChooseDestination(const ShipState& ship, const Sight& sight, Vec2 previousChoice);

}  // namespace ember
