#include "app/game.h"

#include "engine/audio/mixer.h"
#include "platform/heap.h"
#include "platform/paths.h"

namespace ember {

Game::Game(const Options& options) : device_(options.device), engine_({ContentFolder(), AssetsFolder(), options.seed}) {
  PrepareHeap();
  if (options.sound) speaker_.emplace(Speaker::Output::Card);
}

void Game::Step() {
  engine_.Step();
  device_.EndFrame();
}

void Game::SetFocus(bool focused) {
  engine_.SetFocus(focused);
  Use<Mixer>().SetSuspended(!focused);
  if (!focused) device_.Commit();
}

}  // namespace ember
