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

constexpr Range kDefaultWaveTime{5, 60};
constexpr Range kLifeDropWaitTime{3, 4};
constexpr Range kChangeShipWaitTime{5, 6};
constexpr Range kTickTime{0.8F, 1.2F};
constexpr float kProtectionSeconds = 3;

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

int PvpAiPlayer::GetBestShip(int difficulty, int maxDifficulty) {
  const float rate = static_cast<float>(difficulty) / static_cast<float>(maxDifficulty);
  return static_cast<int>(std::lrint(Lerp(kLeastBestShip, kBestShip, InverseLerp(kBeginnerRate, 1, rate))));
}

float PvpAiPlayer::GenerateWaveTime(float min, float max, float speed, float rangeMultiplier) {
  const float half = (max - min) * rangeMultiplier / 2;
  const float centre = Lerp(max - half, min + half, speed);
  return Random::Float(centre - half, centre + half);
}

void PvpAiPlayer::OnStart() {
  SetDifficulty();
  Join();
  Run(Progress());
  Run(DropLives());
  Run(ChangeShips(GetBestShip(speedDifficultyLevel, difficultyData.MaxDifficulty()), Rules().aiShipChangeChance));
}

void PvpAiPlayer::SetDifficulty() {
  const auto offset = [] { return Random::Int(Rules().minDifficultyOffset, Rules().maxDifficultyOffset + 1); };
  const PvpStatistics& statistics = *PvpStatistics::Instance();
  speedDifficultyLevel = statistics.speedDifficulty + offset();
  speed = difficultyData.GetDifficulty(speedDifficultyLevel).speed;
  lifeDropDifficultyLevel = statistics.lifeDropDifficulty + offset();
  lifeDropChance = difficultyData.GetDifficulty(lifeDropDifficultyLevel).lifeDropChance;
}

void PvpAiPlayer::BeforeWave() {
  const Object& wave = *LevelManagerMultiplayer::Instance->Waves.at(waveIndex).waveObject;
  const PvpStatistics::WaveStatistics& record = PvpStatistics::Instance()->GetWaveData(wave.Name());
  Range range = kDefaultWaveTime;
  if (record.HasTime()) {
    const auto& data = wave.Get<PvpWaveData>();
    range = {record.averageTime + data.minWaveTimeOffset, record.averageTime + data.maxWaveTimeOffset};
  } else {
    EMBER_LOG_DEBUG("PVP-GenerateWaveTime: Default");
  }
  waveTime = GenerateWaveTime(range.min, range.max, speed, Rules().aiWaveTimeRangeMultiplier);
}

Routine PvpAiPlayer::Progress() {
  co_await Until([] { return IsMatchReady(); });
  while (waveIndex < WaveCount()) {
    BeforeWave();
    while (IsPlaying() && waveTimePassed < waveTime) {
      pvpUserWidget->ShowTime(waveTimePassed);
      co_await NextFrame();
      waveTimePassed += Time::delta;
    }
    if (!IsPlaying()) co_return;
    NextWave();
  }
  Finish();
}

Routine PvpAiPlayer::DropLives() {
  co_await Until([] { return IsMatchReady(); });
  co_await Seconds(Draw(kLifeDropWaitTime));
  while (IsPlaying()) {
    TryDropLife();
    co_await Seconds(Draw(kTickTime));
  }
}

void PvpAiPlayer::TryDropLife() {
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
    co_await Seconds(Draw(kTickTime));
  }
}

void PvpAiPlayer::ChangeRandomShip(int minIndex, int maxIndex) {
  int index = Random::Int(minIndex, maxIndex + 1);
  while (index == CurrentShipIndex() && minIndex < maxIndex) index = Random::Int(minIndex, maxIndex + 1);
  ChangeShip(index);
}

}  // namespace ember
