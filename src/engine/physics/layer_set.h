#pragma once

#include "engine/scene/layers.h"

namespace ember {

class Node;
class Reader;

/// A choice of layers as a setting: one name or a list of names. Empty at first.
class LayerSet {
 public:
  LayerSet(LayerMask mask = 0) : mask_(mask) {}
  static LayerSet Named(const Node& names);
  void Read(const Node& node, const Reader& /*reader*/) { *this = Named(node); }

  bool Has(int layer) const { return (mask_ >> layer & 1U) != 0; }

 private:
  LayerMask mask_;
};

}  // namespace ember
