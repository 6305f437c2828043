#pragma once

#include "synth/instrument.h"

namespace ember {

/// Renders a piece of music in stereo.
Signal RenderScore(const Recipe& score, const Orchestra& orchestra);

}  // namespace ember
