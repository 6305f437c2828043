#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/property.h"

namespace ember {

/// The states, clips and transitions of an animator, which never change and are shared by all its copies.
/// Whatever differs between copies is named here by its index in one of their lists.
struct StateGraph {
  struct Track {
    /// Indexes `properties`, and each copy's targets.
    int property = 0;
    /// One for each number of the property. For one that is swapped whole, a single curve that indexes `stored`.
    std::vector<Curve> curves;
    std::vector<Property::Stored> stored;
    /// The values are added to those of the default pose.
    bool relative = false;
  };

  struct Event {
    float time;
    /// Indexes each copy's calls.
    int calls;
  };

  struct Transition {
    enum class Cause { Trigger, FlagSet, FlagClear };

    Cause cause;
    int parameter;
    int state;
  };

  struct State {
    std::string name;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< By rising time.
    std::vector<Transition> transitions;
    float length = 0;
    float speed = 1;
    std::optional<int> speedParameter;
    std::optional<int> next;
    bool loop = false;
    /// The state's own transitions wait until its clip has played once.
    bool wait = false;
    /// Entering brings back the default pose.
    bool reset = false;
  };

  struct Parameter {
    std::string name;
    float initial;
  };

  std::optional<int> FindState(std::string_view name) const { return IndexOf(states, name); }
  std::optional<int> FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

  std::vector<State> states;
  std::vector<Transition> fromAnyState;
  std::vector<Parameter> parameters;
  std::vector<Property> properties;

 private:
  template <class Named>
  static std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
  }
};

}  // namespace ember
