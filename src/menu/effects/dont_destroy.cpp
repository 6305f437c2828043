/*
 * Registers the component and lists setDondtDestroy in its schema as an action.
 */
#include "menu/effects/dont_destroy.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(dontDestroy);

void dontDestroy::Describe(Schema<dontDestroy>& schema) {
  schema.Action("setDondtDestroy", &dontDestroy::setDondtDestroy);
}

}  // namespace ember
