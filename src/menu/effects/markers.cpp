/*
 * Registers three components without behaviour; only RandomItem has a schema, whose one action is
 * empty.
 */
#include "menu/effects/markers.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(RandomItem);
REGISTER_COMPONENT(UpdateHuntPlayer);
REGISTER_COMPONENT(speedUpdate);

void RandomItem::Describe(Schema<RandomItem>& schema) { schema.Action("Randomitem", &RandomItem::Randomitem); }

}  // namespace ember
