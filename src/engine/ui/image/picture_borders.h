#pragma once

#include <string_view>

#include "engine/ui/layout/edges.h"

namespace ember {

/// The nine-slice border that content/art/borders.yaml gives a picture, or null.
const Edges* BorderOf(std::string_view picture);

}  // namespace ember
