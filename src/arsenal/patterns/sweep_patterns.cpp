/*
 * Swings each caster between its two angles on every frame that allows updates. OnFrame and
 * BuildCasters both end in Sweep, which pairs casters with descriptors by index and blends the
 * angles by the subclass's Progress. CasterPatternDynamic keeps a clock of its own for this, while
 * CasterPatternPingPong reads the real time.
 */
#include "arsenal/patterns/sweep_patterns.h"

#include "engine/core.h"

namespace ember {
namespace {

/// A float that counted on would grow too coarse for a frame's time.
constexpr float kClockLimitSeconds = 20000;

}  // namespace

REGISTER_COMPONENT(CasterPatternDynamic);
REGISTER_COMPONENT(CasterPatternPingPong);

void SweepPattern::CasterDescriptor::Describe(Schema<CasterDescriptor>& schema) {
  schema.Field("position", &CasterDescriptor::position)
      .Field("angleStart", &CasterDescriptor::angleStart)
      .Field("angleEnd", &CasterDescriptor::angleEnd)
      .Field("rotateSpeed", &CasterDescriptor::rotateSpeed);
}

void SweepPattern::Level::Describe(Schema<Level>& schema) {
  schema.Field("casterDescriptors", &Level::casterDescriptors);
}

std::vector<CasterPattern::Caster> SweepPattern::Level::DefaultCasters() const {
  std::vector<Caster> result;
  for (const CasterDescriptor& each : casterDescriptors) result.emplace_back(each.position, each.angleStart);
  return result;
}

void SweepPattern::Describe(Schema<SweepPattern>& schema) { schema.Field("levels", &SweepPattern::levels); }

float SweepPattern::AngleNow(const CasterDescriptor& descriptor) const {
  // From -30 to 30, a progress of 0.25 gives -15.
  return Lerp(descriptor.angleStart, descriptor.angleEnd, Progress(descriptor.rotateSpeed));
}

void SweepPattern::BuildCasters() {
  casters = levels[currentLevel - 1].DefaultCasters();
  // Turns the new casters to the present progress at once, so they are not seen at their first
  // angles after a change of level.
  Sweep();
}

void SweepPattern::OnFrame() {
  if (UpdateAllowed && HasLevel()) Sweep();
}

void SweepPattern::Sweep() {
  const std::vector<CasterDescriptor>& descriptors = levels[currentLevel - 1].casterDescriptors;
  if (!CheckCasterCount(descriptors.size())) return;
  for (size_t i = 0; i < casters.size(); ++i) casters[i].Turn(AngleNow(descriptors[i]));
}

void CasterPatternDynamic::Describe(Schema<CasterPatternDynamic>& schema) {
  schema.Extends<SweepPattern>().Field("angleCurve", &CasterPatternDynamic::angleCurve);
}

void CasterPatternDynamic::OnFrame() {
  SweepPattern::OnFrame();
  // The clock halts together with the casters, so they go on from where they stopped.
  if (!UpdateAllowed) return;
  t += Time::delta;
  if (t > kClockLimitSeconds) t = 0;
}

float CasterPatternDynamic::Progress(float rotateSpeed) const {
  const float period = angleCurve.Length();
  // The time wraps at the curve's length: speed 2 at 3.5 s is 7, which a length of 3 wraps to 1. A
  // curve without length is read at 0, as there is nothing to wrap by.
  return angleCurve.Evaluate(period > 0 ? Repeat(rotateSpeed * t, period) : 0);
}

float CasterPatternPingPong::Progress(float rotateSpeed) const {
  // Maps the sine's -1 to 1 onto 0 to 1. Real time runs on while updates are off, so the casters
  // then jump to their new place.
  return static_cast<float>(std::sin(rotateSpeed * Time::realNow)) / 2 + 0.5F;
}

}  // namespace ember
