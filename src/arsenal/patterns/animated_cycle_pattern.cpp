/*
 * Turns casters along their curves once per firing phase. StartCycle runs a routine that moves the
 * shared phase `t` from 0 to 1, and MoveTo applies it to the casters already built; a change of
 * level rebuilds them at the same `t`.
 */
#include "arsenal/patterns/animated_cycle_pattern.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(CasterPatternAnimatedCycle);

void CasterPatternAnimatedCycle::CasterDescriptor::Describe(Schema<CasterDescriptor>& schema) {
  schema.Field("position", &CasterDescriptor::position).Field("animation", &CasterDescriptor::animation);
}

void CasterPatternAnimatedCycle::Level::Describe(Schema<Level>& schema) {
  schema.Field("casterDescriptors", &Level::casterDescriptors);
}

void CasterPatternAnimatedCycle::Describe(Schema<CasterPatternAnimatedCycle>& schema) {
  schema.Field("levels", &CasterPatternAnimatedCycle::levels);
}

std::vector<CasterPattern::Caster> CasterPatternAnimatedCycle::Level::CastersAt(float phase) const {
  std::vector<Caster> result;
  for (const CasterDescriptor& each : casterDescriptors)
    result.emplace_back(each.position, each.animation.Evaluate(phase));
  return result;
}

void CasterPatternAnimatedCycle::BuildCasters() { casters = levels[currentLevel - 1].CastersAt(t); }

void CasterPatternAnimatedCycle::StartCycle(float timeLeft) {
  // Two routines at once would both write `t` and pull the casters back and forth.
  Stop(cycleRoutine);
  cycleRoutine = Run(Cycle(timeLeft));
}

Routine CasterPatternAnimatedCycle::Cycle(float cycleTime) {
  for (float timePassed = 0; timePassed < cycleTime; timePassed += Time::delta) {
    MoveTo(timePassed / cycleTime);
    co_await NextFrame();
  }
  // The loop stops short of 1, so the end of the curve is set here. A cycle of zero length skips
  // the loop, and its division, and lands here directly.
  MoveTo(1);
}

void CasterPatternAnimatedCycle::MoveTo(float phase) {
  // Stored before the checks, so a level set later still starts from the present phase.
  t = phase;
  if (!HasLevel()) return;
  const std::vector<CasterDescriptor>& descriptors = levels[currentLevel - 1].casterDescriptors;
  if (!CheckCasterCount(descriptors.size())) return;
  for (size_t i = 0; i < casters.size(); ++i) casters[i].Turn(descriptors[i].animation.Evaluate(t));
}

}  // namespace ember
