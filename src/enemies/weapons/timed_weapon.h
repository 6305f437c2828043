#pragma once

#include "engine/scene/component.h"

namespace ember {

/// A weapon mounted on an enemy that attacks on a schedule of its own. The schedule counts game time from the end of
/// the wave's spawning or, with `isGlobalTimer`, real time from the wave's start, so that all carriers act in step.
/// It runs on while the weapon is switched off, as a kamikaze's shield is whenever its carrier blinks.
class TimedWeapon : public Component {
 public:
  static void Describe(Schema<TimedWeapon>& schema);
  void OnStart() override { Start(); }

  /// Begins the schedule, as soon as the wave allows.
  void Start();

  bool isGlobalTimer = false;

 protected:
  /// How often a weapon looks whether its present action is over.
  static constexpr float kTickSeconds = 0.1F;

  virtual void Begin() = 0;
  virtual bool WaitsForSpawning() const { return !isGlobalTimer; }

  /// Real seconds since the wave began.
  static float WaveTime();
  /// Has the wave's clock passed that time, and does this weapon go by it?
  bool IsDue(float waveTime) const { return isGlobalTimer && firstStart && WaveTime() > waveTime; }
  void StartStopwatch() { ellapsedTime = Time::realNow; }
  float Stopwatch() const { return static_cast<float>(Time::realNow - ellapsedTime); }

  /// The time of the next action on the wave's clock.
  float timerEvent = 0;
  /// The number of actions so far.
  int cnt = 0;

 private:
  bool firstStart = false;
  double ellapsedTime = 0;
};

}  // namespace ember
