#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/faults.h"

namespace ember {

/// A notification. Handlers run in the order of subscription, may come and go while it is raised, and die with their
/// owner. A copy of an event has no handlers.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) {
    Clear();
    return *this;
  }

  /// The `label` tells an owner's handlers apart, and names them to tools; it must be a literal.
  void Subscribe(Component& owner, std::function<void(Args...)> call, std::string_view label = {}) {
    Prune();
    handlers_.push_back(std::make_unique<Handler>(Handler{owner, owner.Life(), label, std::move(call)}));
  }
  /// Drops the owner's handlers: all of them, or those with the label.
  void Unsubscribe(const Component& owner, std::string_view label = {}) {
    for (auto& handler : handlers_) {
      if (handler->owner == &owner && (label.empty() || handler->label == label)) handler->owner = nullptr;
    }
  }
  void Clear() {
    for (auto& handler : handlers_) handler->owner = nullptr;
    Prune();
  }
  /// Calls `visit(owner, label)` for each handler.
  template <class Visit>
  void ForEachHandler(const Visit& visit) const {
    for (const auto& handler : handlers_) {
      if (handler->IsLive()) visit(*handler->owner, handler->label);
    }
  }

  void Raise(Args... args) {
    ++raising_;
    for (size_t i = 0, count = handlers_.size(); i < count; ++i) {
      Handler& handler = *handlers_[i];
      if (handler.IsLive()) Guarded(handler.owner.get(), [&] { handler.call(args...); });
    }
    --raising_;
  }
  /// As `Raise`, but a handler that throws ends the raise, and the event drops every handler.
  void RaiseUntilFault(Args... args) {
    ++raising_;
    bool failed = false;
    for (size_t i = 0, count = handlers_.size(); i < count && !failed; ++i) {
      Handler& handler = *handlers_[i];
      if (!handler.IsLive()) continue;
      try {
        handler.call(args...);
      } catch (...) {
        Faults::ReportCurrent(handler.owner.get());
        failed = true;
      }
    }
    --raising_;
    if (failed) Clear();
  }

 private:
  struct Handler {
    bool IsLive() const { return owner && owner->Life() == life; }

    Ref<Component> owner;
    uint32_t life;
    std::string_view label;
    std::function<void(Args...)> call;
  };

  void Prune() {
    if (raising_ == 0) std::erase_if(handlers_, [](const auto& handler) { return !handler->IsLive(); });
  }

  std::vector<std::unique_ptr<Handler>> handlers_;
  int raising_ = 0;
};

}  // namespace ember
