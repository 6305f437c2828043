#pragma once

#include <vector>

namespace ember {

template <class T>
class Schema;

/// The rules of a one-to-one scene.
struct PvpRules {
  /// A place in the match's wave list, and the pool from which it is drawn.
  struct Wave {
    static constexpr int PoolMin = 1;
    static constexpr int PoolMax = 5;

    static void Describe(Schema<Wave>& schema);
    void Validate();

    int pool = PoolMin;
    bool isBoss = false;
  };

  struct Section {
    static void Describe(Schema<Section>& schema);
    void Validate();

    /// Each wave of the section is this much stronger than the one before.
    float healthMultiplier = 1.1F;
    std::vector<Wave> waves;
  };

  static void Describe(Schema<PvpRules>& schema);

  /// With the local ship.
  int playerCount = 2;
  float timeLimit = 300;
  /// How long the last one alive has to overtake a fallen leader.
  float deathTimeLimit = 45;
  /// For information: the referee's own limit is fixed.
  int gameOverWaveDifference = 6;
  int playerLives = 3;
  /// The share of a wave's possible times within which the computer opponent's time varies.
  float aiWaveTimeRangeMultiplier = 0.15F;
  /// Per mille, about once a second.
  int aiShipChangeChance = 25;
  int minDifficultyOffset = -1;
  int maxDifficultyOffset = 1;
  std::vector<Section> sections;
};

}  // namespace ember
