#pragma once

#include "synth/instrument.h"

namespace ember {

/// Renders one entry of an effect bank, ready to be written as mono.
Signal RenderEffect(const Recipe& recipe, const Orchestra& orchestra);

}  // namespace ember
