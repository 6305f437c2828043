/*
 * Runs the per-frame hooks from flat lists, one for each pair of rank and hook. Each component
 * stores its place in these lists, so leaving only empties a slot, and the next run closes the
 * gap. Ranks are worked out once, in the constructor.
 */
#include "engine/scene/internal/hook_lists.h"

#include <stdexcept>

#include "engine/content/description.h"
#include "engine/scene/faults.h"
#include "engine/scene/prefetch.h"

namespace ember {
namespace {

// The rank is one below the lowest rank among the types named in runsBefore, or 0 without any. If
// A runs before B and B before C, they get -2, -1 and 0. A chain deeper than the number of types
// must contain a cycle.
int RankOf(const ComponentType& type, size_t depth = 0) {
  if (depth > ComponentType::All().size()) throw std::logic_error(std::string(type.name) + " runs before itself");
  int rank = 0;
  for (const std::string_view name : type.describe().runsBefore) {
    const ComponentType* later = ComponentType::Named(name);
    if (!later) throw std::logic_error(std::string(type.name) + " runs before the unknown " + std::string(name));
    rank = std::min(rank, RankOf(*later, depth + 1) - 1);
  }
  return rank;
}

}  // namespace

HookLists::HookLists() : ranks_(1) {
  for (ComponentType* type : ComponentType::All()) {
    type->rank = RankOf(*type);
    // Rank -2 lives at index 2, so it needs a size of 3.
    ranks_.resize(std::max<size_t>(ranks_.size(), 1 - type->rank));
  }
}

HookLists::List& HookLists::ListOf(const Component& component, int hook) {
  return ranks_[-component.Type().rank][hook];
}

void HookLists::Join(Component& component) {
  for (int hook = 0; hook < kHookCount; ++hook) {
    int32_t& place = component.state_.placeInHookList[hook];
    // A component that was switched off and on again between two runs still has its place, and
    // must not be listed twice.
    if (place >= 0 || !component.Type().Has(static_cast<Hook>(hook))) continue;
    List& list = ListOf(component, hook);
    place = static_cast<int32_t>(list.size());
    list.push_back(&component);
  }
}

void HookLists::Leave(Component& component) {
  for (int hook = 0; hook < kHookCount; ++hook) {
    const int32_t place = std::exchange(component.state_.placeInHookList[hook], -1);
    // Emptied, not erased: RunList may be in the middle of this list, and erasing would shift the
    // places of those behind.
    if (place >= 0) ListOf(component, hook)[place] = nullptr;
  }
}

template <Hook Which>
void HookLists::RunList(List& list) {
  // Closes the gaps as it goes. Those who join meanwhile are kept, and get their turn next time.
  size_t kept = 0;
  const size_t due = list.size();
  for (size_t i = 0; i < list.size(); ++i) {
    PrefetchAhead(i, due, [&list](size_t at) { return list[at]; });
    Component* component = list[i];
    if (!component) continue;
    int32_t& place = component->state_.placeInHookList[static_cast<int>(Which)];
    if (!component->state_.live || !component->state_.started) {
      place = -1;
      continue;
    }
    // Set before the hook runs, so that a component destroyed by its own hook empties the right
    // slot.
    place = static_cast<int32_t>(kept);
    list[kept++] = component;
    if (i >= due) continue;
    Guarded(component, [component] {
      if constexpr (Which == Hook::Frame) component->OnFrame();
      if constexpr (Which == Hook::LateFrame) component->OnLateFrame();
      if constexpr (Which == Hook::PhysicsStep) component->OnPhysicsStep();
    });
  }
  list.resize(kept);
}

void HookLists::Run(Hook hook) {
  // The lowest rank is stored last, so going backwards runs -2 before -1 before 0.
  for (auto rank = ranks_.rbegin(); rank != ranks_.rend(); ++rank) {
    List& list = (*rank)[static_cast<int>(hook)];
    if (hook == Hook::Frame) RunList<Hook::Frame>(list);
    if (hook == Hook::LateFrame) RunList<Hook::LateFrame>(list);
    if (hook == Hook::PhysicsStep) RunList<Hook::PhysicsStep>(list);
  }
}

}  // namespace ember
