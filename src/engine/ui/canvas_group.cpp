/*
 * Narrows the state that a subtree inherits, so nested groups add up: alpha 0.5 inside 0.5 gives
 * 0.25, and an inner group cannot switch on what an outer one switched off.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/schema.h"

namespace ember {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("alpha", &CanvasGroup::alpha, Between(0, 1))
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksTaps", &CanvasGroup::blocksTaps);
}

void CanvasGroup::Influence(WidgetState& state) {
  state.tint.a *= Clamp01(alpha);
  state.interactable &= interactable;
  state.blocksTaps &= blocksTaps;
}

}  // namespace ember
