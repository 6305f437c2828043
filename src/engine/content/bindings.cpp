/*
 * Parses the calls written in content and makes them at run time. Reading settles the type, the
 * action, the argument and any written target, so that mistakes surface on loading. A call then
 * only has to choose the receiver and the argument. A component call written without a reference
 * keeps no target and searches again each time.
 */
#include "engine/content/bindings.h"

#include <fmt/core.h>

#include "engine/content/values.h"
#include "engine/scene/faults.h"
#include "engine/scene/find.h"
#include "engine/scene/spawn.h"

namespace ember {
namespace {

constexpr std::string_view kObjectType = "Object";

void ReadSwitch(Argument& argument, const Node& node, const Reader&) { argument = node.Bool(); }

// The built-in actions get the entity itself as `self`.
Object& AsObject(void* self) { return static_cast<Object&>(*static_cast<Entity*>(self)); }

const ActionInfo kObjectActions[] = {
    {"SetActive",
     {},
     [](const ErasedMethod&, void* self, const Argument& on) { AsObject(self).SetActive(on.integer != 0); },
     &ReadSwitch},
    {"Destroy", {}, [](const ErasedMethod&, void* self, const Argument&) { Destroy(AsObject(self)); }, nullptr},
    {"Recycle", {}, [](const ErasedMethod&, void* self, const Argument&) { Recycle(AsObject(self)); }, nullptr},
};

// Has no function to call: Binding::Call knows it by its address and calls SetEnabled on the
// component itself. FindAction must therefore return this very object, not a copy.
const ActionInfo kSetEnabled{"SetEnabled", {}, nullptr, &ReadSwitch};

const ActionInfo* FindAction(const ComponentType* type, std::string_view name) {
  // The built-in name is tested first, so it hides an action of the same name that a component
  // describes.
  if (type) return name == kSetEnabled.name ? &kSetEnabled : type->describe().FindAction(name);
  for (const ActionInfo& action : kObjectActions) {
    if (action.name == name) return &action;
  }
  return nullptr;
}

// The nearest match wins: the caller's own object, then each ancestor upwards. Only then does the
// search go beyond them, first without inactive components and then with them.
Component* FindReceiver(const ComponentType& type, const Object& caller) {
  for (const Object* object = &caller; object; object = object->Parent()) {
    for (Component* component : object->Components()) {
      if (type.matches(*component)) return component;
    }
  }
  for (const bool includeInactive : {false, true}) {
    const std::vector<Component*> found = FindMatching(type.matches, includeInactive);
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

}  // namespace

void Bindings::Read(const Node& node, const Reader& reader) {
  calls_.clear();
  for (const Node& entry : ReadEntries(node, reader, false)) {
    // A nested list lets a template put the calls that it is given beside its own.
    Bindings nested;
    if (entry.IsScalar()) {
      nested.calls_.emplace_back().Read(entry, reader);
    } else if (entry.IsMap()) {
      // YAML takes "path: Component.action" for a map with one key, which is why the blank
      // matters.
      entry.Fail("expected a call such as path:Component.action, without a blank after the colon");
    } else {
      nested.Read(entry, reader);
    }
    calls_.insert(calls_.end(), nested.calls_.begin(), nested.calls_.end());
  }
}

void Bindings::VisitRefs(RefVisitor visit) {
  for (Binding& binding : calls_) {
    visit(binding.target);
    // An argument can refer to an entity as well, so it has to be visited along with the target.
    visit(binding.argument.entity);
  }
}

void Bindings::Call(Component& caller, const Argument& value) const {
  for (const Binding& binding : calls_) Guarded(&caller, [&] { binding.Call(caller, value); });
}

std::vector<std::string> Bindings::Names() const {
  std::vector<std::string> names;
  names.reserve(calls_.size());
  for (const Binding& binding : calls_) {
    names.push_back(fmt::format("{}.{}", binding.type ? binding.type->name : kObjectType, binding.action->name));
  }
  return names;
}

void Bindings::Binding::Read(const Node& node, const Reader& reader) {
  const std::string_view text = node.Text();
  // Only the part before the parenthesis is split, so a colon or dot inside the argument does no
  // harm.
  const std::string_view head = text.substr(0, text.find('('));
  // Without a colon, find gives npos, and adding 1 wraps it to 0. In "/menu:setup.setHomeState"
  // the colon is at 5, so the type starts at 6 and ends before the dot at 11.
  const size_t typeStart = head.find(':') + 1;
  const size_t dot = head.find('.', typeStart);
  hasArgument = head.size() < text.size();
  if (dot == std::string_view::npos || (hasArgument && !text.ends_with(')'))) {
    node.Fail("expected a call such as path:Component.action(argument), not \"" + node.Text() + "\"");
  }

  const std::string_view typeName = head.substr(typeStart, dot - typeStart);
  type = ComponentType::Named(typeName);
  if (!type && typeName != kObjectType) node.Fail(fmt::format("expected a component, not \"{}\"", typeName));
  action = FindAction(type, head.substr(dot + 1));
  if (!action) node.Fail(fmt::format("{} has no action \"{}\"", typeName, head.substr(dot + 1)));

  // Only components are searched for. An Object action without a reference gets the path "."
  // below.
  findsTarget = type && typeStart == 0;
  if (!findsTarget) {
    const Node path(node.Where(), std::string(typeStart == 0 ? "." : head.substr(0, typeStart - 1)));
    target =
        type ? static_cast<Entity*>(&reader.ResolveComponent(path, type->matches, *type->id)) : &reader.Resolve(path);
  }

  if (!hasArgument) return;
  if (!action->readArgument) node.Fail(fmt::format("{}.{} takes no argument", typeName, action->name));
  // Cuts off both parentheses: for "Object.SetActive(false)" the head has 16 of 23 characters, so
  // 5 are taken from position 17.
  const std::string written(text.substr(head.size() + 1, text.size() - head.size() - 2));
  action->readArgument(argument, Node(node.Where(), written), reader);
}

void Bindings::Binding::Call(Component& caller, const Argument& value) const {
  Entity* receiver = findsTarget ? FindReceiver(*type, caller.object()) : target.get();
  // A search that finds nothing is an error, whereas an empty written target is passed over
  // quietly.
  if (!receiver && findsTarget) throw std::logic_error(fmt::format("no {} to call {} on", type->name, action->name));
  if (!receiver) return;
  // An argument written in content wins over the value that the caller passes.
  const Argument& given = hasArgument ? argument : value;
  if (!type) {
    action->Call(receiver, given);
  } else if (action == &kSetEnabled) {
    static_cast<Component*>(receiver)->SetEnabled(given.integer != 0);
  } else {
    static_cast<Component*>(receiver)->CallAction(action->name, given);
  }
}

}  // namespace ember
