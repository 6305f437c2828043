#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Shows a rewarded video whose reward nobody collects: earlier listeners are dropped, and the new ones only log.
void ShowVideoWithoutReward(Component& listener);

}  // namespace ember
