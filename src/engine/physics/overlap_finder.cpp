/*
 * Sorts the switched-on colliders into one crowd per layer, with shapes and bounds worked out once
 * per step, then searches each pair of layers that may meet. Cheap box tests come first and the
 * exact shape test last. The lists stay members so that their room is reused from step to step
 * until Release.
 */
#include "engine/physics/overlap_finder.h"

#include <glm/common.hpp>

#include "engine/content/content.h"
#include "engine/physics/layer_set.h"
#include "engine/scene/prefetch.h"

namespace ember {
namespace {

/// Up to this many boxes, trying each is quicker than a tree.
constexpr int kFewTargets = 12;

}  // namespace

OverlapFinder::OverlapFinder() {
  // Without the file no layers meet, and Find returns no pairs.
  if (!Content::Exists("layers")) return;
  for (const auto& [name, partners] : Content::File("layers").Entries()) {
    const int layer = Layers::Index(name);
    const LayerSet others = LayerSet::Named(partners);
    for (int other = 0; other < Layers::Count(); ++other) {
      // Smaller number first, so that a pair named from both sides, 2 with 5 and 5 with 2, is
      // stored once as (2, 5) and searched once.
      const std::pair<int, int> pair = std::minmax(layer, other);
      if (!others.Has(other) || std::ranges::count(meetingLayers_, pair) > 0) continue;
      meetingLayers_.push_back(pair);
      layersThatMeet_ |= 1U << layer | 1U << other;
    }
  }
}

const std::vector<OverlapFinder::Pair>& OverlapFinder::Find(ColliderList& colliders) {
  for (Crowd& crowd : crowds_) crowd.Clear();
  auto&& entries = colliders.Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    PrefetchAhead(i, entries.size(), [&entries](size_t at) { return entries[at].collider; });
    auto& [collider, layer] = entries[i];
    // Writes through to the collider list, whose stored layers the queries read until the next
    // step.
    layer = collider->object().Layer();
    if (LayerSet(layersThatMeet_).Has(layer)) crowds_[layer].Add(*collider);
  }

  pairs_.clear();
  for (auto [crowded, sparse] : meetingLayers_) {
    // A suspension in either layer's mask is enough, so setting it on one side holds for both.
    if (LayerSet(suspended[crowded]).Has(sparse) || LayerSet(suspended[sparse]).Has(crowded)) continue;
    // The larger crowd seeks and the smaller is searched: with 1000 and 20 colliders, 1000 queries
    // run on a tree of 20.
    if (crowds_[crowded].colliders.size() < crowds_[sparse].colliders.size()) std::swap(crowded, sparse);
    if (!crowds_[sparse].colliders.empty()) Search(crowds_[crowded], crowds_[sparse]);
  }
  return pairs_;
}

void OverlapFinder::Release() {
  // Swapped with empty ones, since `= {}` would keep the room.
  for (Crowd& crowd : crowds_) {
    decltype(crowd.colliders)().swap(crowd.colliders);
    decltype(crowd.shapes)().swap(crowd.shapes);
    decltype(crowd.bounds)().swap(crowd.bounds);
    crowd.treeIsFresh = false;
  }
  decltype(candidates_)().swap(candidates_);
  decltype(pairs_)().swap(pairs_);
}

void OverlapFinder::Search(const Crowd& seekers, Crowd& targets) {
  const int seekerCount = static_cast<int>(seekers.colliders.size());
  const int targetCount = static_cast<int>(targets.colliders.size());
  const bool withinOneLayer = &seekers == &targets;
  const auto test = [&](int seeker, int target) {
    // Within one layer every pair would turn up twice, and each collider would meet itself. Taking
    // only targets after the seeker keeps 3 with 7 and drops 7 with 3.
    if ((withinOneLayer && target <= seeker) || !seekers.shapes[seeker].Overlaps(targets.shapes[target])) return;
    pairs_.emplace_back(seekers.colliders[seeker], targets.colliders[target]);
  };
  if (targetCount <= kFewTargets) {
    for (int target = 0; target < targetCount; ++target) {
      const Box bounds = targets.bounds[target];
      if (!bounds.Overlaps(seekers.allBounds)) continue;
      for (int seeker = 0; seeker < seekerCount; ++seeker) {
        if (bounds.Overlaps(seekers.bounds[seeker])) test(seeker, target);
      }
    }
    return;
  }
  for (int seeker = 0; seeker < seekerCount; ++seeker) {
    const Box& bounds = seekers.bounds[seeker];
    if (!bounds.Overlaps(targets.allBounds)) continue;
    targets.Tree().Query(bounds, candidates_);
    for (const int target : candidates_) {
      // Drops the tree's near misses before the costlier shape test.
      if (bounds.Overlaps(targets.bounds[target])) test(seeker, target);
    }
  }
}

void OverlapFinder::Crowd::Clear() {
  colliders.clear();
  shapes.clear();
  bounds.clear();
  treeIsFresh = false;
}

void OverlapFinder::Crowd::Add(Collider& collider) {
  const Shape shape = collider.WorldShape();
  const Box box = shape.Bounds();
  // Box2D aborts on a box that is not finite, and one would spoil the bounds of its whole layer.
  if (!std::isfinite(box.min.x + box.min.y + box.max.x + box.max.y)) return;

  // Clear leaves the bounds of the last step in place, so the first box has to replace them
  // instead of widening them.
  if (colliders.empty()) allBounds = box;
  allBounds = {glm::min(allBounds.min, box.min), glm::max(allBounds.max, box.max)};
  colliders.push_back(&collider);
  shapes.push_back(shape);
  bounds.push_back(box);
}

const SlotTree& OverlapFinder::Crowd::Tree() {
  // The exchange returns the old flag while setting it: the first call in a step updates the tree,
  // and later searches of the same layer reuse it. The crowd must be complete by then.
  if (!std::exchange(treeIsFresh, true)) tree.Update(bounds);
  return tree;
}

}  // namespace ember
