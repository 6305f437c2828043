/*
 * Describes the match rules to the schema level by level: the rules hold sections, and a section
 * holds waves. `sections` is the only entry marked as required. The `Validate` methods follow the
 * same nesting down to the single wave, where the pool is corrected.
 */
#include "online/pvp/pvp_rules.h"

#include "engine/core.h"

namespace ember {

void PvpRules::Wave::Describe(Schema<Wave>& schema) {
  schema.Field("pool", &Wave::pool, Between(PoolMin, PoolMax)).Field("isBoss", &Wave::isBoss);
}

// A pool outside 1 to 5 moves to the nearer end: 0 becomes 1, and 9 becomes 5.
void PvpRules::Wave::Validate() { pool = std::clamp(pool, PoolMin, PoolMax); }

void PvpRules::Section::Describe(Schema<Section>& schema) {
  schema.Field("healthMultiplier", &Section::healthMultiplier, Positive).Field("waves", &Section::waves);
}

void PvpRules::Section::Validate() {
  for (Wave& wave : waves) wave.Validate();
}

// The difficulty offsets carry no range, as they may be negative: the lower one is -1 by default.
void PvpRules::Describe(Schema<PvpRules>& schema) {
  schema.Field("playerCount", &PvpRules::playerCount, Range{.min = 2})
      .Field("timeLimit", &PvpRules::timeLimit, Positive)
      .Field("deathTimeLimit", &PvpRules::deathTimeLimit, Positive)
      .Field("gameOverWaveDifference", &PvpRules::gameOverWaveDifference, Positive)
      .Field("playerLives", &PvpRules::playerLives, Positive)
      .Field("aiWaveTimeRangeMultiplier", &PvpRules::aiWaveTimeRangeMultiplier, Between(0, 1))
      .Field("aiShipChangeChance", &PvpRules::aiShipChangeChance, NonNegative)
      .Field("minDifficultyOffset", &PvpRules::minDifficultyOffset)
      .Field("maxDifficultyOffset", &PvpRules::maxDifficultyOffset)
      .Required("sections", &PvpRules::sections);
}

}  // namespace ember
