#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/per_run.h"

namespace ember {

class shipData;

/// The base of the drone kinds, which fly beside the ship for a while. A third drone replaces the older of two.
class Drone : public Component {
 public:
  static constexpr int maxActiveDrones = 2;
  static constexpr int minLevel = 1;
  static constexpr int maxLevel = 12;

  /// Oldest first.
  static inline PerRun<std::vector<Ref<Drone>>> ActiveDrones;
  static inline Ref<Drone> droneLeft, droneRight;

  static void Describe(Schema<Drone>& schema);
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override { LeaveRegister(); }

  static bool IsValidGameState();
  static void DisableAll();
  void Enable();
  /// Also destroys the drone's object.
  void Disable();
  bool IsEnabled() const;

  Event<Drone&> OnDroneEnabled, OnDroneDisabled;
  float LifeTimeLeft = 0;
  Ref<shipData> Data;
  /// From the ship.
  Vec3 Offset{};

 protected:
  virtual void SetUpgrade(int /*min*/, int /*max*/, int /*level*/) {}
  virtual void AfterEnabled() {}
  virtual void AfterDisabled() {}
  virtual void AfterUpdate() {}

  /// Takes a free slot and goes there.
  void SetPosition();

  RoutineHandle LifeTimeRoutine;

 private:
  void LeaveRegister();
  Routine CountDown();

  bool autoEnable = true;
  bool useLifeTime = true;
  float followSpeed = 10;
  Ref<Object> endEffect;
};

}  // namespace ember
