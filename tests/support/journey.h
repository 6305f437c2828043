#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core.h"
#include "platform/prefs.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace ember {

/// Plays the whole game from a save that holds only a name. Write preferences first if need be, then `game->Start()`.
/// A fault fails the test. The steps below throw, and so end the test, saying what the screen showed instead.
class Journey : public testing::Test {
 protected:
  Journey();
  ~Journey() override;

  /// Quits, lets that much time pass, and opens the same save again; `game->Start()` is then due.
  void Reopen(TimeSpan away = {});
  /// Reopens with these lines as the settings file.
  void UseSettings(const std::string& yaml);

  /// See `Driver::FindButton` for what matches.
  void Tap(std::string_view button, float seconds = 5);
  void AwaitText(std::string_view text, float seconds = 5);
  /// Also gives the scene a moment to start.
  void AwaitScene(std::string_view scene, float seconds = 10);
  /// The scene, the state, and the texts and buttons on show.
  static std::string Situation();

  TempFolder folder;
  Driver::Options options;
  std::unique_ptr<Driver> game;

 private:
  void Quit();
};

}  // namespace ember
