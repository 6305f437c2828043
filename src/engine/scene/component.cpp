/*
 * Switches components on and off and runs their actions by name.
 */
#include "engine/scene/component.h"

#include "engine/content/description.h"
#include "engine/scene/internal/lifecycle.h"

namespace ember {

void Component::SetEnabled(bool enabled) {
  // Setting the same value again must not reach the lifecycle.
  if (state_.enabled == enabled) return;
  state_.enabled = enabled;
  Use<Lifecycle>().Sync(*this);
}

bool Component::CallAction(std::string_view name, const Argument& argument) {
  const ActionInfo* action = Type().describe().FindAction(name);
  // The cast yields the start of the whole derived object.
  if (action) action->Call(dynamic_cast<void*>(this), argument);
  return action != nullptr;
}

}  // namespace ember
