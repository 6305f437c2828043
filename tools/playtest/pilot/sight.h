#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/layers.h"

namespace ember {

class Entity;

/// The layers whose touch hurts the ship.
LayerMask HarmfulLayers();

struct Sighting {
  Shape shape;
  Vec2 velocity{};  ///< Per real second, judged from the last two glances.
};

/// What a player makes of the screen: shapes and their drift, noticed only after a reaction time.
class Sight {
 public:
  void Glance(const Box& view);

  std::vector<Sighting> dangers;
  std::vector<Sighting> targets;
  std::vector<Sighting> pickups;

 private:
  struct Memory {
    Vec2 position;
    double firstSeen;
  };

  void Notice(const Entity& thing, const Shape& shape, std::vector<Sighting>& list);

  std::unordered_map<uint64_t, Memory> remembered_;
  std::unordered_map<uint64_t, Memory> seen_;
  double lastGlance_ = 0;
};

}  // namespace ember
