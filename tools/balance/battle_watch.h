#pragma once

#include <functional>
#include <string>

namespace ember {

class Driver;

struct BattleReport {
  enum class Outcome { Won, Lost, Stalled };

  /// Such as "won in 84 s (3_talon_storm 21 s, boss 35 s)".
  std::string Summary() const;

  Outcome outcome = Outcome::Stalled;
  float seconds = 0;
  /// Of the waves without a boss.
  std::string longestWave;
  float longestWaveSeconds = 0;
  float bossSeconds = 0;
  /// The last wave that was on.
  std::string wave;
};

/// Has the pilot fly the battle that has just begun until it is decided. `meanwhile` runs a few times a second.
BattleReport FlyBattle(Driver& game, bool invulnerable, const std::function<void()>& meanwhile = {});

/// Throws the first fault that the game has survived, if there is one.
void ThrowOnFault();

}  // namespace ember
