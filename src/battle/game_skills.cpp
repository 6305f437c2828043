/*
 * Computes the combat values from three sources: defaults and percentage steps set in the scene,
 * the stored level of each skill, and remote percentages. One table, kSkills, ties these together,
 * and Describe, Start and Compute all loop over it. Start loads the levels and calls Compute at
 * once if the database is ready, or else as soon as it is. Compute works from the defaults, not
 * from its last results, so it can run again without piling up changes.
 */
#include "battle/game_skills.h"

#include "battle/player/press_button.h"
#include "battle/timer.h"
#include "engine/core.h"
#include "online/database.h"
#include "platform/prefs.h"

namespace ember {
namespace {

/// How a skill's step, a percentage, changes its default.
enum class Step { Adds, Subtracts, Raises, Lowers };
/// How the overall difficulty bears on a value.
enum class Difficulty { Ignored, Multiplies, Divides };

// One row of the table. The member pointers name fields of gameSkills, which lets the loops read
// and write them by row; a null remoteKey means that no remote percentage applies.
struct Skill {
  const char* table;
  const char* defaultName;
  const char* levelKey;
  const char* remoteKey;
  gameSkills::Steps gameSkills::*steps;
  float gameSkills::*defaultValue;
  int gameSkills::*index;
  float gameSkills::*actual;
  Step step;
  Difficulty difficulty = Difficulty::Ignored;
};

using S = gameSkills;
// The last entry is left out where the overall difficulty has no say. At difficulty 2 the rows
// that divide give half the boss shot delay and player damage, and those that multiply give double
// the bullet speeds, enemy bullet rate and enemy speed.
constexpr Skill kSkills[] = {
    {"bossShotDelay", "defaultBossShotDelay", "bossShotDelay_Index", "Boss_shot_delay_multiplier", &S::bossShotDelay,
     &S::defaultBossShotDelay, &S::bossShotDelay_Index, &S::actualBossShotDelay, Step::Adds, Difficulty::Divides},
    {"bossBulletSpeed", "defaultBossBulletSpeed", "bossBulletSpeed_Index", "Boss_bullet_speed_multiplier",
     &S::bossBulletSpeed, &S::defaultBossBulletSpeed, &S::bossBulletSpeed_Index, &S::actualBossBulletSpeed,
     Step::Subtracts, Difficulty::Multiplies},
    {"shield_ActiveTime", "default_Shield_ActiveTime", "shield_ActiveTime_Index", nullptr, &S::shield_ActiveTime,
     &S::default_Shield_ActiveTime, &S::shield_ActiveTime_Index, &S::actual_Shield_ActiveTime, Step::Lowers},
    {"Shield_Delay_Time", "default_Shield_Delay_Time", "shield_ActiveTime_Index", nullptr, &S::Shield_Delay_Time,
     &S::default_Shield_Delay_Time, &S::shield_Delay_Index, &S::actual_Shield_Delay_Time, Step::Raises},
    {"stageActivationTime", "defaultStageActivationTime", "stageActivationTime_Index", nullptr, &S::stageActivationTime,
     &S::defaultStageActivationTime, &S::stageActivationTime_Index, &S::actualStageActivationTime, Step::Lowers},
    {"stageActiveTime", "defaultStageActiveTime", "stageActivationTime_Index", nullptr, &S::stageActiveTime,
     &S::defaultStageActiveTime, &S::stageActiveTime_Index, &S::actualStageActiveTime, Step::Raises},
    {"playerDamage", "defaultPlayerDamage", "playerDamage_Index", "Player_damage_multiplier", &S::playerDamage,
     &S::defaultPlayerDamage, &S::playerDamage_Index, &S::actualPlayerDamage, Step::Adds, Difficulty::Divides},
    {"superTime", "defaultSuperTime", "superTime_Index", "Super_time_Multiplier", &S::superTime, &S::defaultSuperTime,
     &S::superTime_Index, &S::actualSuperTime, Step::Raises},
    {"bombDamageMultiplier", "defaultBombDamageMultiplier", "bombDamageMultiplier_Index", nullptr,
     &S::bombDamageMultiplier, &S::defaultBombDamageMultiplier, &S::bombDamageMultiplier_Index,
     &S::actualBombDamageMultiplier, Step::Raises},
    {"droneLife", "defaultDroneLife", "droneLife_Index", nullptr, &S::droneLife, &S::defaultDroneLife,
     &S::droneLife_Index, &S::actualDroneLife, Step::Raises},
    {"enemyBulletRateMultiplier", "defaultEnemyBulletRateMultiplier", "enemyBulletRateMultiplier_Index",
     "Enemy_bullet_rate_multiplier", &S::enemyBulletRateMultiplier, &S::defaultEnemyBulletRateMultiplier,
     &S::enemyBulletRateMultiplier_Index, &S::actualEnemyBulletRateMultiplier, Step::Lowers, Difficulty::Multiplies},
    {"enemyBulletSpeedMultiplier", "defaultEnemyBulletSpeedMultiplier", "enemyBulletSpeedMultiplier_Index",
     "Enemy_bullet_speed_multiplier", &S::enemyBulletSpeedMultiplier, &S::defaultEnemyBulletSpeedMultiplier,
     &S::enemyBulletSpeedMultiplier_Index, &S::actualEnemyBulletSpeedMultiplier, Step::Lowers, Difficulty::Multiplies},
    {"enemySpeedMultiplier", "defaultEnemySpeedMultiplier", "enemySpeedMultiplier_Index", "Enemy_speed_multiplier",
     &S::enemySpeedMultiplier, &S::defaultEnemySpeedMultiplier, &S::enemySpeedMultiplier_Index,
     &S::actualEnemySpeedMultiplier, Step::Lowers, Difficulty::Multiplies},
};

// Adds and Subtracts shift the value by a plain amount; Raises and Lowers scale it. With value 6
// and 25 percent, the results are 6.25, 5.75, 7.5 and 4.5.
float Apply(Step step, float value, int percent) {
  const float share = static_cast<float>(percent) / 100;
  if (step == Step::Adds) return value + share;
  if (step == Step::Subtracts) return value - share;
  return value * (step == Step::Raises ? 1 + share : 1 - share);
}

}  // namespace

REGISTER_COMPONENT(gameSkills);

void gameSkills::Describe(Schema<gameSkills>& schema) {
  schema.Field("Gameover_wheel_rate", &gameSkills::Gameover_wheel_rate);
  for (const Skill& skill : kSkills)
    schema.Field(skill.table, skill.steps).Field(skill.defaultName, skill.defaultValue);
}

void gameSkills::OnCreate() {
  // The newest instance wins: the one before it goes, with its whole object, before this one
  // claims the place.
  if (Instance && Instance != this) Destroy(Instance->object());
  Instance.Claim(*this);
  // The ship reads its values as soon as it is switched on, which is before any first frame.
  Start();
}

void gameSkills::Start() {
  if (!Database::Instance) Database::CreateInstance();
  for (const Skill& skill : kSkills) {
    int& index = this->*skill.index;
    // The index that the field already holds is the fallback. The clamp keeps the level within the
    // 12 steps, so a stored 15 counts as 11 and at() in Compute finds an entry.
    index = std::clamp(Prefs::GetInt(skill.levelKey, index), 0, kLevels - 1);
  }
  // Until the database is ready the actual values stay as they were, which is 0 after a first
  // Start.
  if (Database::Initialized) return Compute();
  Timer::InvokeWhen(
      *this, [this] { Compute(); }, [] { return *Database::Initialized; });
}

void gameSkills::Compute() {
  // A remote 0 would make the values that it divides infinite.
  constexpr float kLeastDifficulty = 0.01F;
  const float difficulty = std::max(Database::GetPercentage("Game_difficulty_multiplier"), kLeastDifficulty);
  for (const Skill& skill : kSkills) {
    // For example, default 1 lowered by 10 percent is 0.9; a remote 1.2 makes it 1.08, and a
    // difficulty of 1.5 that multiplies makes it 1.62.
    float value = Apply(skill.step, this->*skill.defaultValue, (this->*skill.steps).at(this->*skill.index));
    if (skill.remoteKey) value *= Database::GetPercentage(skill.remoteKey);
    if (skill.difficulty == Difficulty::Multiplies) value *= difficulty;
    if (skill.difficulty == Difficulty::Divides) value /= difficulty;
    this->*skill.actual = value;
  }
  // The button has its own fields for the two shield times, so they are handed over once the loop
  // has renewed them.
  if (const Ref<pressButton> button = pressButton::instance) {
    button->shieldActivatedTimer = actual_Shield_ActiveTime;
    button->shieldTimer = actual_Shield_Delay_Time;
  }
}

}  // namespace ember
