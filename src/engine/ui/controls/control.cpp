#include "engine/ui/controls/control.h"

#include "engine/content/schema.h"

namespace ember {

void Control::Describe(Schema<Control>& schema) {
  schema.Field("interactable", &Control::interactable)
      .Field("reach", &Control::reach, NonNegative)
      .Action("SetInteractable", &Control::SetInteractable);
}

bool Control::Contains(const UiFrame& frame, Vec2 point) const {
  const Box box = TouchBox(frame);
  // In a control that is scaled to nothing, every point maps to the pivot.
  return HasArea(BoundsOf(box, frame.toCanvas)) && box.Contains(frame.ToLocal(point));
}

}  // namespace ember
