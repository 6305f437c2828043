#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// Searches of the scene. They see only active objects, answer oldest first, and give null when there is no match.

namespace ember {

/// By name, by a path such as "hud/pause", or by a path from a root such as "/hud/pause".
Object* Find(std::string_view nameOrPath);
Object* FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
int CountWithTag(std::string_view tag);

/// The component `T` of the object that `Find` gives.
template <class T>
T* FindOn(std::string_view nameOrPath) {
  const Object* object = Find(nameOrPath);
  return object ? object->TryGet<T>() : nullptr;
}

std::vector<Component*> FindMatching(bool (*matches)(const Component&), bool includeInactive = false);

template <class T>
std::vector<Ref<T>> FindAllOfType(bool includeInactive = false) {
  const auto matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  std::vector<Ref<T>> all;
  for (Component* component : FindMatching(matches, includeInactive)) all.emplace_back(dynamic_cast<T*>(component));
  return all;
}

template <class T>
T* FindOfType(bool includeInactive = false) {
  const std::vector<Ref<T>> all = FindAllOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front().get();
}

/// The objects without a parent, active or not, in the order in which they became roots.
std::vector<Ref<Object>> SceneRoots();
/// All objects in the scene, active or not.
int ObjectCount();

}  // namespace ember
