/*
 * Keeps an on/off state, shows one set of objects for each side of it, and switches off the rest
 * of a group when one member goes on. Taps pass through Click to SetOn; SetOnSilently skips both
 * the group and the announcement.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/content/schema.h"

namespace ember {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) { schema.Field("allowNone", &ToggleGroup::allowNone); }

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Extends<Pressable>()
      .Field("isOn", &Toggle::isOn_)
      .Field("whenOn", &Toggle::whenOn_)
      .Field("whenOff", &Toggle::whenOff_)
      .Field("group", &Toggle::group)
      .Field("onChange", &Toggle::onChange)
      .Action("SetOn", &Toggle::SetOn);
}

void Toggle::Click() {
  // In a group without allowNone, a tap on the toggle that is on does nothing.
  if (!isOn_ || !group || group->allowNone) SetOn(!isOn_);
}

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  // Set before the others are switched off, so their listeners, which run before this toggle's
  // own, already find it on.
  SetOnSilently(on);
  if (on && group) {
    for (const Ref<Toggle>& other : object().Root().AllInChildren<Toggle>(true)) {
      if (other && other != this && other->group == group) other->SetOn(false);
    }
  }
  onChange.Announce(*this, on);
}

void Toggle::SetOnSilently(bool on) {
  isOn_ = on;
  Show();
}

void Toggle::Show() {
  for (const Ref<Object>& shown : whenOn_) SetActive(shown, isOn_);
  for (const Ref<Object>& shown : whenOff_) SetActive(shown, !isOn_);
}

}  // namespace ember
