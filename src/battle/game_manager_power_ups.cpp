/*
 * Gives powerUpGeneralas an empty body, so calling it changes nothing.
 */
#include "battle/game_manager_behavior.h"

namespace ember {

void GameManagerBehavior::powerUpGeneralas() {}

}  // namespace ember
