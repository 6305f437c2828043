/*
 * Takes taps only while no other enabled control on its object does, so switching that control off
 * puts the cover back in charge.
 */
#include "engine/ui/controls/cover.h"

#include "engine/content/schema.h"

namespace ember {

REGISTER_COMPONENT(Cover);

bool Cover::TakesTaps() const {
  return std::ranges::none_of(object().Components(), [this](const Component* other) {
    const auto* control = other != this && other->IsEnabled() ? dynamic_cast<const Control*>(other) : nullptr;
    return control && control->TakesTaps();
  });
}

}  // namespace ember
