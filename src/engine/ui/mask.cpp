/*
 * Intersects the incoming clip with the mask's bounds, so nested masks only narrow it.
 */
#include "engine/ui/mask.h"

#include "engine/content/schema.h"

namespace ember {

REGISTER_COMPONENT(Mask);

void Mask::Influence(WidgetState& state) { state.clip = Intersection(state.clip, state.frame.Bounds()); }

}  // namespace ember
