/*
 * Keeps the table of component classes, which registration fills and lookups by name or by C++
 * type read. All the indexes point at the same stored entry, so a change made through one is seen
 * through the others.
 */
#include "engine/scene/component_type.h"

#include <deque>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/internal/type_name.h"

namespace ember {
namespace {

struct Registry {
  // A deque does not move its elements when it grows at the end, so the pointers below stay valid.
  std::deque<ComponentType> types;
  std::vector<ComponentType*> all;
  std::unordered_map<std::string_view, ComponentType*> byName;
  std::unordered_map<std::type_index, ComponentType*> byId;
};

// Built on first use, so registering works during static initialisation, whatever the order of the
// source files.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

bool ComponentType::Register(const ComponentType& type) {
  Registry& registry = TheRegistry();
  ComponentType* kept = &registry.types.emplace_back(type);
  if (!registry.byName.emplace(type.name, kept).second) {
    throw std::logic_error("two components are named " + std::string(type.name));
  }
  registry.byId.emplace(*type.id, kept);
  registry.all.push_back(kept);
  return true;
}

ComponentType* ComponentType::Named(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : found->second;
}

// Matches the exact class only; a registered base does not stand in for it.
ComponentType& ComponentType::Of(const std::type_info& id) {
  const auto found = TheRegistry().byId.find(id);
  if (found == TheRegistry().byId.end()) throw std::logic_error(TypeName(id) + " lacks its REGISTER_COMPONENT");
  return *found->second;
}

const std::vector<ComponentType*>& ComponentType::All() { return TheRegistry().all; }

}  // namespace ember
