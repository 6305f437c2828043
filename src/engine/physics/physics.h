#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_set.h"

namespace ember {

struct CastHit {
  Ref<Collider> collider;
  /// How far the circle or ray had come; 0 for a collider that it started in.
  float distance = 0;
  /// Where the circle's centre, or the ray's tip, then was.
  Vec2 point{};
};

/// Asks which colliders are where, as they stand at this moment. The answers are snapshots: acting on one entry
/// may switch off or destroy a later one. Overlaps come oldest first, casts nearest first.
struct Physics {
  static std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerSet layers = kAllLayers);
  /// Refills a list that the caller keeps, which spares the allocation.
  static void Overlap(const Shape& shape, LayerSet layers, std::vector<Ref<Collider>>& found);
  static std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerSet layers = kAllLayers) {
    return OverlapCircle(point, 0, layers);
  }
  static std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerSet layers = kAllLayers) {
    return Overlap(Shape::Circle(centre, radius), layers);
  }
  static std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size, float degrees, LayerSet layers = kAllLayers) {
    return Overlap(Shape::Rectangle(centre, size, degrees), layers);
  }

  static std::vector<CastHit> CircleCast(Vec2 from, float radius, Vec2 direction, float distance,
                                         LayerSet layers = kAllLayers);
  static void CircleCast(Vec2 from, float radius, Vec2 direction, float distance, LayerSet layers,
                         std::vector<CastHit>& hits);
  static std::vector<CastHit> RayCast(Vec2 from, Vec2 direction, float distance, LayerSet layers = kAllLayers) {
    return CircleCast(from, 0, direction, distance, layers);
  }

  /// Stops or resumes the contacts between a layer and others that content/layers.yaml lets it meet.
  static void SuspendContacts(int layer, LayerMask others, bool suspended);
};

}  // namespace ember
