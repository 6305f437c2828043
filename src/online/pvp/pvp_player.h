#pragma once

#include <string>

namespace ember {

/// How a match was decided. The statistics store the numbers.
enum class PvpResultID { None = -1, Finish, WipeOut, Survivor, BestRun, WaveLead, TimeOut };
constexpr const char* EnumNames(PvpResultID) { return "None=-1 Finish WipeOut Survivor BestRun WaveLead TimeOut"; }

/// A participant of a one-to-one match, as the referee sees it.
class IPvpPlayer {
 public:
  virtual ~IPvpPlayer() = default;

  virtual std::string name() const = 0;
  virtual bool IsAlive() const = 0;
  virtual bool IsDead() const = 0;
  virtual bool IsFinished() const = 0;
  /// From 0; the number of waves once finished.
  virtual int CurrentWaveIndex() const = 0;
  virtual float CurrentWaveTime() const = 0;
  virtual bool IsLocalPlayer() const = 0;
  virtual void OnPlayerVictory(bool showResults, PvpResultID resultID) = 0;
  /// Also when the match is broken off.
  virtual void OnPlayerDefeat(bool showResults) = 0;
  virtual void MarkLeader() = 0;
  virtual void UnmarkLeader() = 0;
};

}  // namespace ember
