#pragma once

#include "engine/scene/component.h"

namespace ember {

class enemyShield : public Component {};

}  // namespace ember
