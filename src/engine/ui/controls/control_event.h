#pragma once

#include <string>
#include <vector>

#include "engine/content/bindings.h"
#include "engine/scene/event.h"

namespace ember {

/// What a control announces: first to the calls that content bound, then to the listeners that code subscribed.
///
///     button->onClick.Subscribe(*this, [this] { Buy(); }, "Buy");
template <class... Args>
class ControlEvent : public Event<Args...> {
 public:
  void Read(const Node& node, const Reader& reader) { bindings_.Read(node, reader); }
  void VisitRefs(RefVisitor visit) { bindings_.VisitRefs(visit); }

  void Announce(Component& control, Args... args) {
    bindings_.Call(control, Argument{args...});
    this->Raise(args...);
  }

  /// Each call as "Component.action".
  std::vector<std::string> Names() const {
    std::vector<std::string> names = bindings_.Names();
    this->ForEachHandler([&names](const Component& owner, std::string_view label) {
      names.push_back(std::string(owner.Type().name).append(".").append(label.empty() ? "listener" : label));
    });
    return names;
  }

 private:
  Bindings bindings_;
};

}  // namespace ember
