#pragma once

#include "engine/scene/find.h"

namespace ember {

/// Gives a boss something to fire at in a scene without a ship. False when there is a ship already.
inline bool MakeStandInShip() {
  if (Find("Player")) return false;
  Object::Create("Player").SetTag("Player");
  return true;
}

}  // namespace ember
