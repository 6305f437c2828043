/*
 * Opens the three touch events to content and reports the calls behind them, in the order press,
 * drag, release.
 */
#include "engine/ui/controls/press_area.h"

#include "engine/content/schema.h"

namespace ember {

REGISTER_COMPONENT(PressArea);

void PressArea::Describe(Schema<PressArea>& schema) {
  schema.Extends<Control>()
      .Field("onPress", &PressArea::onPress)
      .Field("onDrag", &PressArea::onDrag)
      .Field("onRelease", &PressArea::onRelease);
}

std::vector<std::string> PressArea::CallNames() const {
  std::vector<std::string> names;
  for (const ControlEvent<>* event : {&onPress, &onDrag, &onRelease}) {
    // Nothing is merged, so a call bound to two events appears twice.
    std::ranges::move(event->Names(), std::back_inserter(names));
  }
  return names;
}

}  // namespace ember
