#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/single.h"

namespace ember {

class Text;

/// Survival's countdown: shows the seconds left, blinks the last ten and ends the battle when they run out.
class survTimer : public Component {
 public:
  static constexpr int kOff = -1;

  static inline Single<survTimer> instance;
  /// Whole seconds, or `kOff`.
  static inline PerRun<int> actualTime{kOff};

  static void Describe(Schema<survTimer>& schema);
  void OnCreate() override { instance.Claim(*this); }
  void OnStart() override { Start(); }
  void OnFrame() override;
  void OnDisable() override { CancelCall("decTimer"); }

  /// Begins the ticks anew, the first at once.
  void Start();
  /// A negative bonus stops at 0, since one second less would switch the countdown off.
  static void AddBonus(int seconds);

  Ref<Text> timerPrint;
  Ref<Object> EF_PlayerDie;

 private:
  void decTimer();
  void Expire(Object& ship);
};

}  // namespace ember
