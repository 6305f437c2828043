/*
 * Holds the level in use and has the subclass rebuild the casters whenever it is set.
 */
#include "arsenal/patterns/caster_pattern.h"

#include "platform/log.h"

namespace ember {

void CasterPattern::Caster::Turn(float angle) {
  Angle = angle;
  Direction = WithZ(Rotated({0, 1}, angle));
}

void CasterPattern::SetCurrentLevel(int level) {
  // The floor of 1 comes last: with no levels the result is 1, HasLevel fails and the casters stay
  // untouched.
  currentLevel = std::max(std::min(level, LevelCount()), 1);
  if (!HasLevel()) return;
  casters.clear();
  BuildCasters();
}

bool CasterPattern::CheckCasterCount(size_t count) const {
  if (casters.size() != count) Log::Error("Caster amount mismatch!");
  return casters.size() == count;
}

}  // namespace ember
