/*
 * Checks and looks up the table that turns a difficulty level into a speed and a life drop chance.
 */
#include "online/pvp/opponents/pvp_difficulty_data.h"

#include <cmath>

#include "engine/core.h"

namespace ember {

void PvpDifficultyData::Difficulty::Describe(Schema<Difficulty>& schema) {
  schema.Required("speed", &Difficulty::speed, Between(0, 1))
      .Required("lifeDropChance", &Difficulty::lifeDropChance, NonNegative);
}

void PvpDifficultyData::Describe(Schema<PvpDifficultyData>& schema) {
  schema.Required("difficulties", &PvpDifficultyData::difficulties).Check(&PvpDifficultyData::CheckRows);
}

std::string PvpDifficultyData::CheckRows() const {
  // GetBestShip divides by MaxDifficulty(), so a single row is refused.
  return MaxDifficulty() > 0 ? "" : "the table needs two rows or more";
}

const PvpDifficultyData::Difficulty& PvpDifficultyData::GetDifficulty(int level) const {
  return difficulties.at(std::clamp(level, 0, MaxDifficulty()));
}

int PvpDifficultyData::GetDifficultyLevel(float rate) const {
  // With 11 rows a rate of 0.31 gives 3.1 and so level 4; just 0 gives level 0.
  return static_cast<int>(std::ceil(Clamp01(rate) * static_cast<float>(MaxDifficulty())));
}

}  // namespace ember
