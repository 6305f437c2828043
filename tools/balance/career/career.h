#pragma once

#include <cstdint>
#include <string>

#include "balance/parallel.h"

namespace ember {

/// Plays the campaign from an empty save in that folder, through the menus and with the mortal pilot.
/// It passes if it wins the last level, the first three at once, and none needs more than ten attempts.
TaskResult PlayCareer(uint64_t seed, const std::string& folder);

/// The same without ever spending anything. It passes if it cannot get past the third sector.
TaskResult PlayUnimprovedCareer(uint64_t seed, const std::string& folder);

}  // namespace ember
