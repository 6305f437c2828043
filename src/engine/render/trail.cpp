/*
 * Records where the object has been at the end of each frame it moved in, and drops the marks that
 * have grown too old.
 */
#include "engine/render/trail.h"

#include "engine/content/schema.h"
#include "engine/time/time.h"

namespace ember {

REGISTER_COMPONENT(Trail);

void Trail::Describe(Schema<Trail>& schema) {
  schema.Extends<Ribbon>().Field("time", &Trail::time).Action("Clear", &Trail::Clear);
}

void Trail::OnLateFrame() {
  const Vec2 here = object().Position();
  if (marks.empty() || marks.back().at != here) marks.push_back({here, Time::now});
  const auto isFresh = [&](const Mark& mark) { return Time::now - mark.time < time; };
  // Marks are in order of time, so everything before the first fresh one is stale.
  marks.erase(marks.begin(), std::ranges::find_if(marks, isFresh));
}

}  // namespace ember
