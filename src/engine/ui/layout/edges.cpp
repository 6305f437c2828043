/*
 * Reads four side distances from content, a lone number serving for all of them.
 */
#include "engine/ui/layout/edges.h"

#include "engine/content/node.h"

namespace ember {

void Edges::Read(const Node& node, const Reader& /*reader*/) {
  if (node.IsScalar()) {
    left = top = right = bottom = node.Float();
    return;
  }
  // Items fill the members by position, in their declared order.
  const std::vector<Node>& sides = node.Items();
  if (sides.size() != 4) node.Fail("expected one number or [left, top, right, bottom]");
  *this = {sides[0].Float(), sides[1].Float(), sides[2].Float(), sides[3].Float()};
}

}  // namespace ember
