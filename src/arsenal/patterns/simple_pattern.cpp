/*
 * Makes one fixed caster from each vector of the level in use.
 */
#include "arsenal/patterns/simple_pattern.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(CasterPatternSimple);

void CasterPatternSimple::Level::Describe(Schema<Level>& schema) {
  schema.Field("casterVectors", &Level::casterVectors);
}

void CasterPatternSimple::Describe(Schema<CasterPatternSimple>& schema) {
  schema.Field("levels", &CasterPatternSimple::levels);
}

void CasterPatternSimple::BuildCasters() {
  // Appends to the list that SetCurrentLevel has emptied; (1, 2, 30) becomes a caster at (1, 2)
  // turned by 30 degrees.
  for (const Vec3& vector : levels[currentLevel - 1].casterVectors) casters.emplace_back(Vec2(vector), vector.z);
}

}  // namespace ember
