#include "app/game.h"

#include "engine/audio/mixer.h"
#include "menu/wallet.h"
#include "platform/heap.h"
#include "platform/paths.h"

namespace ember {

Game::Game(const Options& options) : device_(options.device), engine_({ContentFolder(), AssetsFolder(), options.seed}) {
  PrepareHeap();
  // The store reads what the player owns as counts, which a damaged save can neither wrap nor drive below 0.
  Prefs::NameCounters(&Wallet::IsCounter);
  if (options.sound) speaker_.emplace(Speaker::Output::Card);
}

void Game::Step() {
  engine_.Step();
  device_.EndFrame();
}

void Game::SetFocus(bool focused) {
  engine_.SetFocus(focused);
  Use<Mixer>().SetSuspended(!focused);
  if (!focused) device_.Settle();
}

}  // namespace ember
