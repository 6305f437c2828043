#pragma once

#include <vector>

#include "engine/physics/layer_set.h"
#include "engine/scene/component.h"

namespace ember {

/// The warhead of a shot: hurts every enemy in a circle, and removes the shot.
class AreaDamage : public Component {
 public:
  static void Describe(Schema<AreaDamage>& schema);

  void Initialize(float blastDamage, float blastRadius);
  void Initialize(float blastDamage, float blastRadius, float selfDestructDistance);
  void ExplodeOverDistance(float distance) { Run(AwaitDistance(distance)); }
  void Explode();

  LayerSet affectedLayers;
  Ref<Object> spawnOnDestroy;
  /// Negative until initialised.
  float damage = -1;
  float radius = -1;

 private:
  Routine AwaitDistance(float distance);

  /// A member, so that a pooled shot brings the memory along to its next flight.
  std::vector<Ref<Collider>> caught;
};

}  // namespace ember
