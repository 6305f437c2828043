#include "economy/modes/boss_selector.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(bossSelector);

}  // namespace ember
