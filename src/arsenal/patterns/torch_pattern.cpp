/*
 * Builds one caster per bullet when the level is set, then turns them all at random on each call
 * of Casters. A caller that needs the same angles twice must keep its own copy.
 */
#include "arsenal/patterns/torch_pattern.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(CasterPatternTorch);

void CasterPatternTorch::Level::Describe(Schema<Level>& schema) {
  schema.Field("angularRange", &Level::angularRange, NonNegative)
      .Field("bulletCount", &Level::bulletCount, NonNegative);
}

void CasterPatternTorch::Describe(Schema<CasterPatternTorch>& schema) {
  schema.Field("castingDistance", &CasterPatternTorch::castingDistance).Field("levels", &CasterPatternTorch::levels);
}

void CasterPatternTorch::BuildCasters() {
  casters.assign(levels[currentLevel - 1].bulletCount, Caster({0, castingDistance}, 0));
}

const std::vector<CasterPattern::Caster>& CasterPatternTorch::Casters() {
  if (!HasLevel()) return casters;
  // Half to either side of straight up: a range of 20 draws from -10 to 10.
  const float reach = levels[currentLevel - 1].angularRange / 2;
  for (Caster& caster : casters) caster.Turn(Random::Float(-reach, reach));
  return casters;
}

}  // namespace ember
