#pragma once

namespace ember {

/// How fiercely a boss fires, from 0 to 2: the difficulty chosen for boss mode, or else the stars already earned on the
/// level. Survival and quick battles have no level, and get the lowest tier.
int BossTier();

}  // namespace ember
