#pragma once

#include <string>
#include <vector>

namespace ember {

template <class T>
class Schema;

/// The computer opponent's strength at each difficulty level, from 0.
struct PvpDifficultyData {
  struct Difficulty {
    static void Describe(Schema<Difficulty>& schema);

    /// From 0 to 1, the fastest.
    float speed = 0;
    /// Per mille, about once a second.
    int lifeDropChance = 0;
  };

  static void Describe(Schema<PvpDifficultyData>& schema);

  int DifficultyCount() const { return static_cast<int>(difficulties.size()); }
  int MaxDifficulty() const { return DifficultyCount() - 1; }
  /// A level beyond the table gives the nearest row.
  const Difficulty& GetDifficulty(int level) const;
  /// For a rate from 0 to 1, rounded up.
  int GetDifficultyLevel(float rate) const;

  std::vector<Difficulty> difficulties;

 private:
  std::string CheckRows() const;
};

}  // namespace ember
