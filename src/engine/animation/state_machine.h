#pragma once

#include <memory>
#include <vector>

#include "engine/content/bindings.h"

namespace ember {

struct StateGraph;

/// An animator's `states` setting: the shared graph, and the objects that its tracks and events mean in this copy.
struct StateMachine {
  void Read(const Node& states, const Reader& reader);
  void VisitRefs(RefVisitor visit);

  std::shared_ptr<const StateGraph> graph;
  /// One for each property of the graph.
  std::vector<Ref<Entity>> targets;
  std::vector<Bindings> calls;
  /// The present value of each trigger, flag and float of the graph.
  std::vector<float> parameters;
};

/// An animator's `clip` setting: a machine whose only state is called "clip".
struct OneClipMachine : StateMachine {
  void Read(const Node& clip, const Reader& reader);
};

}  // namespace ember
