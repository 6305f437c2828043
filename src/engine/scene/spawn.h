#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace ember {

/// The template in content/templates/`name`.yaml, or else in content/`name`.yaml. Read on first use.
Object& Template(std::string_view name);

/// Where a copy begins. What is left out is the source's own local pose, taken relative to `parent`.
struct Placement {
  std::optional<Vec3> position;  ///< In the world.
  std::optional<float> angle;    ///< In the world.
  Object* parent = nullptr;
};

/// A deep copy in the scene. From a template it takes every value; from an object in the scene, only the settings.
Object& Instantiate(const Object& source, const Placement& placement = {});
/// Like `Instantiate`, but always switched on, and reuses a recycled copy if the template says `pool: true`.
/// A reused object has the template's values again and runs `OnCreate`, `OnEnable` and `OnStart` again.
Object& Spawn(const Object& source, const Placement& placement = {});
/// Switches a spawned object off, ends its named calls and keeps it for a later frame's `Spawn`; `OnDestroy` does not
/// run. It leaves its parent at once. Any other object is switched off and destroyed. None is ignored.
void Recycle(const Ref<Object>& object);

inline Object& Instantiate(const Object& source, Object& parent) { return Instantiate(source, {.parent = &parent}); }
inline Object& Instantiate(const Object& source, Vec3 position, std::optional<float> angle = {}) {
  return Instantiate(source, {position, angle});
}
inline Object& Spawn(const Object& source, Vec3 position, std::optional<float> angle = {}) {
  return Spawn(source, {position, angle});
}

/// Given a component, these copy its object and answer with the copy's component.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, const Placement& placement = {}) {
  return Instantiate(source.object(), placement).template Get<T>();
}
template <std::derived_from<Component> T>
T& Spawn(const T& source, const Placement& placement = {}) {
  return Spawn(source.object(), placement).template Get<T>();
}

}  // namespace ember
