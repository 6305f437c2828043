#pragma once

#include "engine/scene/component.h"
#include "engine/scene/faults.h"

namespace ember {

/// Calls a hook on those components of an object that have it and are switched on. The hooks may change the object.
template <class Call>
void DeliverHook(const Object& object, Hook hook, const Call& call) {
  const std::vector<Component*>& components = object.Components();
  const size_t countAtFirst = components.size();
  for (size_t i = 0; i < std::min(countAtFirst, components.size()); ++i) {
    Component& component = *components[i];
    if (component.Type().Has(hook) && component.IsLive()) Guarded(&component, [&] { call(component); });
  }
}

}  // namespace ember
