#pragma once

#include <memory>
#include <string>

#include "monkey/coverage.h"
#include "monkey/dice.h"
#include "playtest/driver.h"

namespace ember {

/// Plays one save at random, over many launches. The seed fixes everything: the save, the screen and every move.
class Monkey {
 public:
  struct Options {
    /// An empty folder of its own.
    std::string folder;
    uint64_t seed = 1;
    /// Spoils some preferences before each launch.
    bool damage = false;
    /// Prints every move.
    bool trace = false;
  };

  Monkey(Options options, Coverage& coverage);

  /// Throws at a fault, a screen without a way out, or a currency below zero.
  void Play(double seconds);
  /// The moment, the scene and the controls on show.
  std::string Situation() const;
  /// Called after every move, for a watchdog.
  std::function<void()> onProgress;

 private:
  struct Move {
    const char* name;
    void (Monkey::*make)();
    float weightInMenus;
    float weightInBattle;
  };
  static const Move kMoves[];

  void Launch();
  void Quit();
  void SpoilPreferences();
  void MakeMove();
  void Check();
  void Trace(std::string_view what) const;
  double SecondsPlayed() const;
  /// One of the controls on show, noted as tapped. The rarely tapped ones are likelier.
  std::optional<ReachableControl> ChooseControl();

  void TapControl();
  void Hammer();
  void TapAnywhere();
  void Drag();
  void PressAndInterrupt();
  void PressBack();
  void PressKey();
  void TypeText();
  void Wait();
  void LoseFocus();
  void SwitchNetwork();
  void JumpClock();
  void Fly();
  void Draw();
  void GoHome();
  void Restart();

  Options options_;
  Coverage& coverage_;
  Dice dice_;
  Driver::Options launch_;
  std::unique_ptr<Driver> game_;
  double earlierLaunchesSeconds_ = 0;
  /// Since when there has been nothing to tap.
  std::optional<double> barrenSince_;
};

}  // namespace ember
