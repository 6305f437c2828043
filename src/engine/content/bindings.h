#pragma once

#include <string>
#include <vector>

#include "engine/content/description.h"
#include "engine/scene/component.h"

namespace ember {

/// The calls that content attaches to a button, an animation event or the like: one, or a list.
///
///     /menu:setup.setHomeState         a reference (see reader.h), a component type and one of its actions
///     $garage:garageSetup.selectedship(3)   with an argument; without one the action gets the caller's value
///     setup.soundClick                 no reference: found at each call, on the caller, an ancestor, or anywhere
///     ../panel:Object.SetActive(false)  .:Sprite.SetEnabled(true)  .:Object.Destroy  .:Object.Recycle     built in
class Bindings {
 public:
  void Read(const Node& node, const Reader& reader);
  void VisitRefs(RefVisitor visit);

  /// Makes the calls in order. An exception ends only the call that threw.
  void Call(Component& caller, const Argument& value = {}) const;
  bool IsEmpty() const { return calls_.empty(); }
  /// Each as "Component.action".
  std::vector<std::string> Names() const;

 private:
  struct Binding {
    void Read(const Node& node, const Reader& reader);
    void Call(Component& caller, const Argument& value) const;

    const ComponentType* type = nullptr;  ///< Null for an action of the object itself.
    const ActionInfo* action = nullptr;
    Ref<Entity> target;
    bool findsTarget = false;
    bool hasArgument = false;
    Argument argument;
  };

  std::vector<Binding> calls_;
};

}  // namespace ember
