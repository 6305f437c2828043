/*
 * Simulates an opponent with timers and random draws instead of a fight. OnStart fixes the
 * difficulty for the match and starts three independent routines: one moves through the waves, one
 * drops lives and one changes ships. They share the base class's state, and each loop ends once
 * IsPlaying turns false. BeforeWave draws how long the current wave shall take, and Progress
 * counts up to that time before it moves on.
 */
#include "online/pvp/opponents/pvp_ai_player.h"

#include <cmath>

#include "battle/utilities.h"
#include "engine/core.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_statistics.h"
#include "online/pvp/pvp_user_widget.h"
#include "online/pvp/pvp_wave_data.h"

namespace ember {
namespace {

using Self = PvpAiPlayer;
constexpr Range kLifeDropWaitTime{Self::MinLifeDropWaitTime, Self::MaxLifeDropWaitTime};
constexpr Range kLifeDropTickTime{Self::MinLifeDropTickTime, Self::MaxLifeDropTickTime};
// Counted from the start of the component, while the first life drop is counted from the moment
// the match is ready.
constexpr Range kChangeShipWaitTime{Self::MinChangeShipInitialTickTime, Self::MaxChangeShipInitialTickTime};
constexpr Range kChangeShipTickTime{Self::MinChangeShipTickTime, Self::MaxChangeShipTickTime};
constexpr float kProtectionSeconds = 3;

// Ship indices, not counts: a best ship of 3 allows the four ships 0 to 3.
constexpr float kLeastBestShip = 3;
constexpr float kBestShip = 9;
/// Up to this share of the highest difficulty the opponent has only the first ships.
constexpr float kBeginnerRate = 0.17F;

float Draw(Range range) { return Random::Float(range.min, range.max); }

}  // namespace

REGISTER_COMPONENT(PvpAiPlayer);

void PvpAiPlayer::Describe(Schema<PvpAiPlayer>& schema) {
  schema.Required("difficultyData", &PvpAiPlayer::difficultyData);
}

// Level 5 of 10 is a rate of 0.5, which lies about 0.4 of the way from 0.17 to 1. That gives 3 + 6
// * 0.4 = 5.4, rounded to ship 5. The highest difficulty must not be 0; the check of the
// difficulty table sees to that.
int PvpAiPlayer::GetBestShip(int difficulty, int maxDifficulty) {
  const float rate = static_cast<float>(difficulty) / static_cast<float>(maxDifficulty);
  return static_cast<int>(std::lrint(Lerp(kLeastBestShip, kBestShip, InverseLerp(kBeginnerRate, 1, rate))));
}

float PvpAiPlayer::GenerateWaveTime(float min, float max, float speed, float rangeMultiplier) {
  // For 5 to 60 seconds and a multiplier of 0.2, half is 5.5. Speed 0 centres on 54.5 and draws
  // from 49 to 60; speed 1 centres on 10.5 and draws from 5 to 16. Insetting the centre by half
  // keeps the window inside the range.
  const float half = (max - min) * rangeMultiplier / 2;
  const float centre = Lerp(max - half, min + half, speed);
  return Random::Float(centre - half, centre + half);
}

void PvpAiPlayer::OnStart() {
  // Comes first because the best ship and the routines depend on the levels. Join must also
  // precede the routines, which use its widget and lives.
  SetDifficulty();
  Join();
  bestAvailableShip = GetBestShip(speedDifficultyLevel, difficultyData.MaxDifficulty());
  Run(Progress());
  Run(DropLives());
  Run(ChangeShips(bestAvailableShip, Rules().aiShipChangeChance));
}

void PvpAiPlayer::SetDifficulty() {
  // The upper end of Random::Int is exclusive, hence the + 1. Speed and life drops each get their
  // own draw, so their levels can differ. The sums are kept unclamped, and GetDifficulty limits
  // just the row it looks up.
  const auto offset = [] { return Random::Int(Rules().minDifficultyOffset, Rules().maxDifficultyOffset + 1); };
  const PvpStatistics& statistics = *PvpStatistics::Instance();
  speedDifficultyWithoutOffset = statistics.speedDifficulty;
  speedDifficultyLevel = speedDifficultyWithoutOffset + offset();
  speed = difficultyData.GetDifficulty(speedDifficultyLevel).speed;
  lifeDropDifficultyWithoutOffset = statistics.lifeDropDifficulty;
  lifeDropDifficultyLevel = lifeDropDifficultyWithoutOffset + offset();
  lifeDropChance = difficultyData.GetDifficulty(lifeDropDifficultyLevel).lifeDropChance;
}

void PvpAiPlayer::BeforeWave() {
  const Object& wave = *LevelManagerMultiplayer::Instance->Waves.at(waveIndex).waveObject;
  const PvpStatistics::WaveStatistics& record = PvpStatistics::Instance()->GetWaveData(wave.Name());
  levelAverageTime = record.averageTime;
  Range range{DefaultMinWaveTime, DefaultMaxWaveTime};
  if (record.HasTime()) {
    const auto& data = wave.Get<PvpWaveData>();
    // With an average of 20 seconds and offsets of -5 and 10, the range is 15 to 30.
    range = {levelAverageTime + data.minWaveTimeOffset, levelAverageTime + data.maxWaveTimeOffset};
  } else {
    EMBER_LOG_DEBUG("PVP-GenerateWaveTime: Default");
  }
  waveTime = GenerateWaveTime(range.min, range.max, speed, Rules().aiWaveTimeRangeMultiplier);
}

Routine PvpAiPlayer::Progress() {
  co_await Until([] { return IsMatchReady(); });
  // With no waves BeforeWave would throw, as it reads the list with a checked index.
  if (waveIndex >= WaveCount()) co_return;
  BeforeWave();
  while (IsPlaying()) {
    // Also ends when the match does, so ProgressWave checks IsPlaying again before it counts the
    // wave as done.
    while (IsPlaying() && waveTimePassed < waveTime) {
      pvpUserWidget->ShowTime(waveTimePassed);
      co_await NextFrame();
      waveTimePassed += Time::delta;
    }
    ProgressWave();
  }
}

void PvpAiPlayer::ProgressWave() {
  if (!IsPlaying()) return;
  NextWave();
  // NextWave has already raised the index. BeforeWave may run only while it still names a wave.
  waveIndex >= WaveCount() ? Finish() : BeforeWave();
}

Routine PvpAiPlayer::DropLives() {
  co_await Until([] { return IsMatchReady(); });
  co_await Seconds(Draw(kLifeDropWaitTime));
  while (IsPlaying()) {
    TryDropLife();
    co_await Seconds(Draw(kLifeDropTickTime));
  }
}

void PvpAiPlayer::TryDropLife() {
  // Ticks come about once a second, so after a loss the next few cannot take another life.
  if (isProtected || !Utilities::Chance(lifeDropChance)) return;
  DropLife();
  isProtected = true;
  CallLater("EndProtection", kProtectionSeconds, [this] { isProtected = false; });
}

Routine PvpAiPlayer::ChangeShips(int bestShipIndex, int changeChance) {
  co_await NextFrame();
  co_await Seconds(Draw(kChangeShipWaitTime));
  while (IsPlaying()) {
    if (Utilities::Chance(changeChance)) ChangeRandomShip(0, bestShipIndex);
    co_await Seconds(Draw(kChangeShipTickTime));
  }
}

void PvpAiPlayer::ChangeRandomShip(int minIndex, int maxIndex) {
  // Both ends can be drawn. The current ship is drawn again: from 0 to 3 with ship 2 in use, the
  // result is 0, 1 or 3. A range of one ship is taken as it is, or the loop would not end.
  int index = Random::Int(minIndex, maxIndex + 1);
  while (index == CurrentShipIndex() && minIndex < maxIndex) index = Random::Int(minIndex, maxIndex + 1);
  ChangeShip(index);
}

}  // namespace ember
