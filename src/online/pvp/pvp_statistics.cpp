/*
 * Keeps wave times and recent match results in one shared record and mirrors it in a binary file.
 * `Initialize` fills the record from the file or starts a new one, and `Instance` then points to
 * it. Changes made by `AddGameResult` or `UpdateTime` stay in memory until `Save` is called.
 * `Write` and `Read` must handle the same fields in the same order.
 */
#include "online/pvp/pvp_statistics.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/per_run.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/storage/game_files.h"

namespace ember {
namespace {

constexpr std::string_view kFormat = "PvpStatistics 1";
constexpr int kMostWaves = 2000;
constexpr int kLongestWaveName = 256;
constexpr float kLongestWaveSeconds = 1e6F;
constexpr int kMostFinishes = 1'000'000'000;

PerRun<std::optional<PvpStatistics>> record;

}  // namespace

// Extends the average without keeping the single times: an average of 10 over 2 finishes and a new
// time of 16 give (10 * 2 + 16) / 3 = 12.
void PvpStatistics::WaveStatistics::UpdateTime(float time) {
  const auto count = static_cast<float>(finishCount++);
  averageTime = (averageTime * count + time) / (count + 1);
}

void PvpStatistics::Initialize() {
  if (Instance()) return;
  try {
    // Anything but a regular file at the name is set aside, and the record starts anew.
    const std::optional<std::string> bytes = ReadOrSetAside(FilePath(), BinarySerializer::kLargestFile);
    // When parsing throws, the assignment never happens, so the record is still empty below and a
    // new one is created and saved.
    if (bytes) *record = BinarySerializer::Parse<PvpStatistics>(*bytes);
  } catch (const std::runtime_error& error) {
    Log::Warning("The one-to-one statistics are unreadable and start anew: {}", error.what());
  }
  if (!Instance()) record->emplace().Save();
}

PvpStatistics* PvpStatistics::Instance() { return record->has_value() ? &record->value() : nullptr; }

std::string PvpStatistics::FilePath() { return Device::Current().DataPath("PvpStatistics.dat"); }

bool PvpStatistics::FileExists() { return Files::Exists(FilePath()); }

// A file that does not exist is no error for `remove`.
void PvpStatistics::Delete() { std::filesystem::remove(FilePath()); }

void PvpStatistics::Save() const {
  try {
    BinarySerializer::Serialize(*this, FilePath());
  } catch (const std::system_error& error) {
    Log::Error("The one-to-one statistics were not saved: {}", error.what());
  }
}

void PvpStatistics::Validate() {
  lifeDropDifficulty = std::clamp(lifeDropDifficulty, MinDifficulty, MaxDifficulty);
  speedDifficulty = std::clamp(speedDifficulty, MinDifficulty, MaxDifficulty);
}

void PvpStatistics::AddGameResult(bool victory, PvpResultID resultID) {
  // Dropping the oldest match first keeps the list within the ten that `VictoryRate` assumes.
  if (GameCount() >= MaxGameCount) games.erase(games.begin());
  const int step = victory ? 1 : -1;
  // Speed moves only when a result repeats the one before, so this must be tested before the new
  // match is appended. From 10 and 10, a victory gives 11 for both; a defeat after it lowers only
  // the life drop difficulty, to 10.
  if (games.empty() || games.back().victory == victory) speedDifficulty += step;
  lifeDropDifficulty += step;
  games.push_back({victory, resultID});
  Validate();
}

// The reference points into `waves`, so a later call that appends an entry can invalidate it.
PvpStatistics::WaveStatistics& PvpStatistics::GetWaveData(const std::string& waveID) {
  const auto found = std::ranges::find(waves, waveID, &WaveStatistics::id);
  return found != waves.end() ? *found : waves.emplace_back(WaveStatistics{waveID});
}

int PvpStatistics::VictoryCount() const {
  return static_cast<int>(std::ranges::count(games, true, &GameStatistics::victory));
}

// With 4 matches and 3 victories, the 6 open places count as 3, which gives (3 + 3) / 10 = 0.6. An
// empty record gives 0.5.
float PvpStatistics::VictoryRate() const {
  return (static_cast<float>(MaxGameCount - GameCount()) / 2 + static_cast<float>(VictoryCount())) / MaxGameCount;
}

void PvpStatistics::Write(BinarySerializer::Writer& out) const {
  out.Text(kFormat);
  out.Int(lifeDropDifficulty);
  out.Int(speedDifficulty);
  out.Count(waves.size());
  for (const WaveStatistics& wave : waves) {
    out.Text(wave.id);
    out.Float(wave.averageTime);
    out.Int(wave.finishCount);
  }
  out.Count(games.size());
  for (const GameStatistics& game : games) {
    out.Int(game.victory ? 1 : 0);
    out.Int(static_cast<int>(game.resultID));
  }
}

void PvpStatistics::Read(BinarySerializer::Reader& in) {
  if (in.Text(kFormat.size()) != kFormat) throw std::runtime_error("The file holds another record");
  lifeDropDifficulty = in.Int();
  speedDifficulty = in.Int();
  // Difficulties are read without limits and then clamped into their range.
  Validate();
  waves.resize(in.Int(0, kMostWaves));
  for (WaveStatistics& wave : waves) {
    wave.id = in.Text(kLongestWaveName);
    wave.averageTime = in.Float(0, kLongestWaveSeconds);
    wave.finishCount = in.Int(0, kMostFinishes);
  }
  games.resize(in.Int(0, MaxGameCount));
  for (GameStatistics& game : games) {
    game.victory = in.Int(0, 1) == 1;
    // The upper limit names the last result, so a result added behind `TimeOut` has to replace it
    // here.
    game.resultID = PvpResultID{in.Int(static_cast<int>(PvpResultID::None), static_cast<int>(PvpResultID::TimeOut))};
  }
}

}  // namespace ember
