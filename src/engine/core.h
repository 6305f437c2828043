#pragma once

// What the source file of nearly every component needs.

#include "engine/content/schema.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/spawn.h"
#include "engine/time/time.h"
#include "platform/log.h"
