/*
 * Registers the button and adds its click event to the fields inherited from Pressable.
 */
#include "engine/ui/controls/button.h"

#include "engine/content/schema.h"

namespace ember {

REGISTER_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) { schema.Extends<Pressable>().Field("onClick", &Button::onClick); }

}  // namespace ember
