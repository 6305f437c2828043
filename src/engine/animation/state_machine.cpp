/*
 * Builds an animator's machine from content. GraphReader fills two things side by side: the
 * StateGraph, which is shared afterwards, and this copy's targets, calls and parameters, to which
 * the graph refers by index. The names of the states are collected first, then each state's
 * options, transitions, events and tracks are read, and `any` comes last. An index once handed out
 * stays valid because those lists only grow during reading.
 */
#include "engine/animation/state_machine.h"

#include "engine/animation/state_graph.h"
#include "engine/animation/written_keys.h"
#include "engine/content/reader.h"

namespace ember {
namespace {

using Cause = StateGraph::Transition::Cause;

constexpr std::string_view kAnyState = "any";
constexpr std::string_view kNot = "not ";

float ReadNonNegative(const Node& node) {
  if (node.Float() < 0) node.Fail("expected a number that is not negative");
  return node.Float();
}

/// Fills a graph, and one copy's lists, from the map of states.
class GraphReader {
 public:
  GraphReader(StateGraph& graph, StateMachine& machine, const Reader& reader)
      : graph_(graph), machine_(machine), reader_(reader) {}

  // State names go in before any body is read, so `next`, `on` and `when` may name a state written
  // further down. No state is added later, which keeps the reference that ReadState holds valid.
  void Read(const Node& states) {
    for (const auto& [name, state] : states.Entries()) {
      if (name != kAnyState) graph_.states.push_back({.name = name});
    }
    if (graph_.states.empty()) states.Fail("expected at least one state");
    for (StateGraph::State& state : graph_.states) ReadState(state, states.At(state.name));

    const Node* any = states.Find(kAnyState);
    if (!any) return;
    for (const auto& [key, value] : any->Entries()) {
      if (!ReadTransitions(graph_.fromAnyState, key, value)) value.Fail("expected only `on` and `when` under `any`");
    }
  }

 private:
  void ReadState(StateGraph::State& state, const Node& node) {
    if (node.IsNull()) return;
    // Read ahead of the loop, since `ease` may stand below the tracks it applies to. `length`
    // waits until after the loop, when the last key and event are known.
    const Ease ease = ReadEaseEntry(node, Ease::Linear);
    for (const auto& [key, value] : node.Entries()) {
      if (key == "ease" || key == "length") continue;
      if (ReadOption(state, key, value) || ReadTransitions(state.transitions, key, value)) continue;
      ReadTracks(state, key, value, ease);
    }
    if (const Node* length = node.Find("length")) {
      if (length->Float() < state.length) length->Fail("expected a length that reaches the last key and event");
      state.length = length->Float();
    }
    if (state.loop && state.next) node.Fail("expected `loop` or `next`, not both");
    if (state.loop && state.length <= 0) node.Fail("expected a loop to take some time");
  }

  bool ReadOption(StateGraph::State& state, const std::string& key, const Node& value) {
    if (key == "loop") {
      state.loop = value.Bool();
    } else if (key == "wait") {
      state.wait = value.Bool();
    } else if (key == "reset") {
      state.reset = value.Bool();
    } else if (key == "next") {
      state.next = StateIndex(value);
    } else if (key == "speed") {
      state.speed = ReadNonNegative(value);
    } else if (key == "speedBy") {
      state.speedParameter = ParameterIndex(value.Text(), 1);
    } else if (key == "events") {
      ReadEvents(state, value);
    } else {
      return false;
    }
    return true;
  }

  bool ReadTransitions(std::vector<StateGraph::Transition>& transitions, const std::string& key, const Node& value) {
    if (key != "on" && key != "when") return false;
    for (const auto& [condition, state] : value.Entries()) {
      // Under `when`, "not grounded" becomes FlagClear on the parameter "grounded". Under `on` the
      // prefix has no meaning and stays part of the trigger's name.
      const bool negated = key == "when" && condition.starts_with(kNot);
      const Cause flagCause = negated ? Cause::FlagClear : Cause::FlagSet;
      transitions.push_back({key == "on" ? Cause::Trigger : flagCause,
                             ParameterIndex(condition.substr(negated ? kNot.size() : 0), 0), StateIndex(state)});
    }
    return true;
  }

  void ReadEvents(StateGraph::State& state, const Node& events) {
    for (const WrittenKey& event : ReadKeys(events, Ease::Step)) {
      // The size of calls is the index of the bindings added on the next line, so these two must
      // stay in this order. ReadKeys sorts by time, which gives the rising order that
      // State::events promises.
      state.events.push_back({event.time, static_cast<int>(machine_.calls.size())});
      machine_.calls.emplace_back().Read(event.value, reader_);
      state.length = std::max(state.length, event.time);
    }
  }

  /// One track for each object that the label's path names.
  void ReadTracks(StateGraph::State& state, const std::string& label, const Node& keys, Ease ease) {
    // In "Arm:angle" the last colon parts the path "Arm" from the property "angle". Without a
    // colon the path is ".".
    const size_t colon = label.rfind(':');
    const bool hasPath = colon != std::string::npos;
    const Property property(hasPath ? label.substr(colon + 1) : label, keys);
    StateGraph::Track track = ReadTrack(property, keys, ease);
    state.length = std::max(state.length, track.curves.front().Length());

    for (Object* object : reader_.ResolveAll(Node(keys.Where(), hasPath ? label.substr(0, colon) : "."))) {
      track.property = PropertyIndex(property, property.TargetOn(*object, keys));
      state.tracks.push_back(track);
    }
  }

  StateGraph::Track ReadTrack(const Property& property, const Node& keys, Ease ease) const {
    StateGraph::Track track;
    const bool swapped = property.NumberCount() == 0;
    const bool steps = swapped || property.IsSwitch();
    if (const Node* relative = keys.IsMap() ? keys.Find("relative") : nullptr) {
      track.relative = relative->Bool();
      if (track.relative && steps) relative->Fail("only numbers can be relative");
    }

    std::vector<std::vector<Curve::Key>> curves(swapped ? 1 : property.NumberCount());
    for (const WrittenKey& key : ReadKeys(keys, ease, "relative")) {
      // A value swapped whole is represented by its index in stored: the third key gets 2. The
      // size must be taken before the push below, and the Step ease keeps two indices from being
      // blended into a third.
      const Property::Numbers numbers =
          swapped ? Property::Numbers{static_cast<float>(track.stored.size())} : property.ReadNumbers(key.value);
      if (swapped) track.stored.push_back(property.ReadStored(key.value, reader_));
      for (size_t i = 0; i < curves.size(); ++i) {
        curves[i].push_back({key.time, numbers.at(i), steps ? Ease::Step : key.ease});
      }
    }
    for (std::vector<Curve::Key>& curve : curves) track.curves.emplace_back(std::move(curve));
    return track;
  }

  int StateIndex(const Node& name) const {
    const std::optional<int> index = graph_.FindState(name.Text());
    if (!index) name.Fail("expected a state of this animator, not \"" + name.Text() + "\"");
    return *index;
  }

  int ParameterIndex(const std::string& name, float initial) {
    if (!graph_.FindParameter(name)) {
      // Both lists grow together, so one index fits both. The first mention of a name decides its
      // initial value.
      graph_.parameters.push_back({name, initial});
      machine_.parameters.push_back(initial);
    }
    return graph_.FindParameter(name).value();
  }

  int PropertyIndex(const Property& property, Entity& target) {
    const int count = static_cast<int>(graph_.properties.size());
    for (int index = 0; index < count; ++index) {
      // States that animate the same property of the same target share one index, and thus one
      // remembered value in DefaultPose.
      if (graph_.properties[index] == property && machine_.targets[index] == &target) return index;
    }
    graph_.properties.push_back(property);
    machine_.targets.emplace_back(target);
    return count;
  }

  StateGraph& graph_;
  StateMachine& machine_;
  const Reader& reader_;
};

}  // namespace

void StateMachine::Read(const Node& states, const Reader& reader) {
  *this = {};
  if (states.IsNull()) return;
  // A null setting has returned by now and leaves `graph` null. The reader needs a graph it can
  // change; users of the machine see it as const.
  const auto read = std::make_shared<StateGraph>();
  GraphReader(*read, *this, reader).Read(states);
  graph = read;
}

void StateMachine::VisitRefs(RefVisitor visit) {
  for (Ref<Entity>& target : targets) visit(target);
  for (Bindings& bindings : calls) bindings.VisitRefs(visit);
}

void OneClipMachine::Read(const Node& clip, const Reader& reader) {
  // A null clip is passed on bare, so the machine stays empty; wrapped, it would become a state
  // with no tracks.
  StateMachine::Read(clip.IsNull() ? clip : Node(clip.Where(), std::vector<Node::Entry>{{"clip", clip}}), reader);
}

}  // namespace ember
