/*
 * Turns one layer name or a list of them into a mask with a bit for each; an unknown name fails at
 * its own node.
 */
#include "engine/physics/layer_set.h"

#include "engine/content/node.h"

namespace ember {

LayerSet LayerSet::Named(const Node& names) {
  LayerMask mask = 0;
  for (const Node& name : names.IsScalar() ? std::vector{names} : names.Items()) {
    const int layer = Layers::Find(name.Text());
    if (layer < 0) name.Fail("expected a layer of layers.yaml, not \"" + name.Text() + "\"");
    mask |= 1U << layer;
  }
  return mask;
}

}  // namespace ember
