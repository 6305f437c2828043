/*
 * Keeps the drones that fly beside the ship, from creation through following to removal. OnCreate
 * levels a drone and, if set to, enables it, which lists it in ActiveDrones, starts its countdown
 * and gives it a slot; OnFrame then draws it towards that slot and lets the kind act through
 * AfterUpdate. The list and the two slots are shared by all drones, so both Disable and OnDestroy
 * pass through LeaveRegister.
 */
#include "arsenal/drones/drone.h"

#include "arsenal/records/ship_data.h"
#include "battle/game_manager_behavior.h"
#include "battle/game_skills.h"
#include "battle/player/player.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr Vec3 kLeftSlot{-1, -0.25F, 0};
constexpr Vec3 kRightSlot{1, -0.25F, 0};

}  // namespace

void Drone::Describe(Schema<Drone>& schema) {
  schema.Field("autoEnable", &Drone::autoEnable)
      .Field("useLifeTime", &Drone::useLifeTime)
      .Field("followSpeed", &Drone::followSpeed, NonNegative)
      .Field("endEffect", &Drone::endEffect);
}

bool Drone::IsValidGameState() { return Player::instance && !GameManagerBehavior::IsGameOver(); }

bool Drone::IsEnabled() const {
  return std::find(ActiveDrones->begin(), ActiveDrones->end(), this) != ActiveDrones->end();
}

void Drone::OnCreate() {
  Data = Get<shipData>();
  // Comes before Enable, whose AfterEnabled hook may rely on levelled values. A level of 15 counts
  // as 12, and 0 as 1.
  SetUpgrade(minLevel, maxLevel, std::clamp(Data->Level(), minLevel, maxLevel));
  if (autoEnable) Enable();
}

void Drone::Enable() {
  if (!IsValidGameState()) {
    Log::Error("Destroying drone because game state is invalid!");
    return;
  }
  // Retiring the oldest also frees its slot, which SetPosition hands to this one below.
  if (std::ssize(*ActiveDrones) >= maxActiveDrones) ActiveDrones->front()->Disable();
  if (IsEnabled()) {
    Log::Error("Can't enable drone: drone already active");
    DestroyImmediate(Ref(object()));
    return;
  }
  ActiveDrones->emplace_back(this);
  AfterEnabled();
  OnDroneEnabled.Raise(*this);
  if (useLifeTime) LifeTimeRoutine = Run(CountDown());
  SetPosition();
}

void Drone::SetPosition() {
  if (!droneLeft) {
    droneLeft = this;
    Offset = kLeftSlot;
  } else if (!droneRight) {
    droneRight = this;
    Offset = kRightSlot;
  } else {
    EMBER_LOG_DEBUG("No free drone positions!");
    Offset = {};
  }
  object().SetPosition(Player::instance->object().Position() + Offset);
}

Routine Drone::CountDown() {
  LifeTimeLeft = gameSkills::Factor(&gameSkills::actualDroneLife);
  while (LifeTimeLeft > 0) {
    co_await NextFrame();
    LifeTimeLeft -= Time::delta;
  }
  Disable();
}

void Drone::OnFrame() {
  if (!IsValidGameState()) return Disable();
  const Vec3 goal = Player::instance->object().Position() + Offset;
  // At speed 10 a frame of 0.02 seconds covers a fifth of the way; the clamp keeps a frame over
  // 0.1 seconds from overshooting.
  object().SetPosition(Lerp(object().Position(), goal, Clamp01(followSpeed * Time::delta)));
  AfterUpdate();
}

void Drone::DisableAll() {
  // Walks a copy, because Disable erases from the list itself.
  for (const Ref<Drone>& drone : std::vector(*ActiveDrones)) drone->Disable();
}

void Drone::Disable() {
  // Asks before LeaveRegister, after which IsEnabled would be false.
  if (endEffect && IsEnabled()) Spawn(*endEffect, object().Position());
  LeaveRegister();
  AfterDisabled();
  OnDroneDisabled.Raise(*this);
  Destroy(Ref(object()));
}

void Drone::LeaveRegister() {
  std::erase_if(*ActiveDrones, [this](const Ref<Drone>& drone) { return !drone || drone == this; });
  if (droneLeft == this) droneLeft = nullptr;
  if (droneRight == this) droneRight = nullptr;
}

}  // namespace ember
