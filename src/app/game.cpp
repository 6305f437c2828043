#include "app/game.h"

#include "platform/paths.h"

namespace ember {

Game::Game(const Options& options)
    : device_(options.device), engine_({ContentFolder(), AssetsFolder(), options.seed}) {}

void Game::Step() {
  engine_.Step();
  device_.EndFrame();
}

void Game::SetFocus(bool focused) {
  engine_.SetFocus(focused);
  if (!focused) device_.Commit();
}

}  // namespace ember
