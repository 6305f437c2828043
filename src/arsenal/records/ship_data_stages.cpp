// The stage cycle: a set of special weapons takes over for a while, and then recharges.

#include "arsenal/records/ship_data.h"
#include "arsenal/skins/skin.h"
#include "arsenal/skins/stage_display.h"
#include "battle/game_skills.h"
#include "battle/game_state.h"
#include "battle/player/player.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr const char* kRetryCall = "OnEnable";
constexpr const char* kActivateCall = "activateStage";
constexpr const char* kRechargeCall = "deactivatedStage";
constexpr const char* kActiveCounterCall = "stateCounter";
constexpr const char* kRechargeCounterCall = "stateActivatorCounter";

constexpr float kRetrySeconds = 0.5F;
constexpr float kFirstPhaseDelay = 0.2F;
constexpr float kCounterInterval = 0.01F;
/// A set gets this much longer than its phase, so that the phase is what ends it.
constexpr float kSpareSeconds = 1;

}  // namespace

// Entry to the cycle. Once started, BeginActivePhase and BeginRecharge keep it going by each
// booking the other as a named delayed call, until CancelStageCycle removes those calls.
void shipData::StartStageCycle() {
  // A switch-off has ended the set's routine and left its weapons mounted.
  if (StageRoutine && !StageRoutine.IsRunning()) DeactivateStage();
  stageUI = Find(StageDisplay::kName);
  if (!stageUI) {
    // The display may not exist yet, so the whole of OnEnable is tried again after half a second.
    // Cancelling first keeps an earlier retry from running beside the new one.
    CancelCall(kRetryCall);
    CallLater(kRetryCall, kRetrySeconds, [this] { OnEnable(); });
    return;
  }
  // The endless scene needs stateActivator before stages may run; other scenes do not ask for it.
  const bool allowed = TrackingSceneController::State() != GameState::EndlessScene || stateActivator;
  const bool starts = shipStage >= 0 && allowed && Player::instance;
  StageDisplay(*stageUI).SetShown(starts);
  if (starts) {
    CallLater(kActivateCall, kFirstPhaseDelay, [this] { BeginActivePhase(); });
  } else {
    shipStage = kNoStage;
  }
}

// Removes pending calls only: a set that is already mounted stays so until DeactivateStage or its
// own time ends it.
void shipData::CancelStageCycle() {
  for (const char* call : {kRetryCall, kActivateCall, kRechargeCall, kActiveCounterCall, kRechargeCounterCall}) {
    CancelCall(call);
  }
}

void shipData::BeginActivePhase() {
  StageDisplay(*stageUI).DressActive(shipStage);
  // Despite its name, this holds the real time at which the phase began; the Show methods subtract
  // it from the present.
  ellapsedTime = Time::realNow;
  ShowActiveTime();
  // Both counters draw on the same display and read the same start time, so the other phase's
  // counter has to stop here.
  CancelCall(kRechargeCounterCall);
  CallRepeating(kActiveCounterCall, 0, kCounterInterval, [this] { ShowActiveTime(); });
  CallLater(kRechargeCall, Stage_Active_Time, [this] { BeginRecharge(); });
  ActivateStage(shipStage, Stage_Active_Time + kSpareSeconds);
}

// The weapons go back first, then the same start time is reused for the recharge. With an active
// time of 10 the set was given 11 seconds, so it is normally still running when this ends it.
void shipData::BeginRecharge() {
  DeactivateStage();
  StageDisplay(*stageUI).DressRecharging();
  ellapsedTime = Time::realNow;
  ShowRechargeTime();
  CancelCall(kActiveCounterCall);
  CallLater(kActivateCall, Stage_Activation_Time, [this] { BeginActivePhase(); });
  CallRepeating(kRechargeCounterCall, 0, kCounterInterval, [this] { ShowRechargeTime(); });
}

void shipData::ShowActiveTime() {
  StageDisplay(*stageUI).ShowPercentLeft(static_cast<float>(Time::realNow - ellapsedTime), Stage_Active_Time);
}

void shipData::ShowRechargeTime() {
  StageDisplay(*stageUI).ShowSecondsLeft(static_cast<float>(Time::realNow - ellapsedTime), Stage_Activation_Time);
}

void shipData::ActivateStage() {
  ActivateStage(shipStage, gameSkills::Instance ? gameSkills::Instance->actualStageActiveTime : Stage_Active_Time);
}

void shipData::ActivateStage(int stageIndex, float activeTime) {
  EMBER_LOG_DEBUG("{} activate stage: {}", object().Name(), stageIndex);
  // Asking again for the running stage only resets its clock, which RunStageSet reads on each
  // frame. With 3 seconds left and 8 requested, 8 remain, not 11.
  if (IsStageActive() && CurrentActiveStage == stageIndex) {
    StageTimeLeft = activeTime;
    return;
  }
  // A different stage must end first, because both routines would count down the same
  // StageTimeLeft.
  DeactivateStage();
  CurrentActiveStage = stageIndex;
  if (!ActiveSkin) {
    EMBER_LOG_DEBUG("*** Stage error!");
    return;
  }
  if (!ActiveSkin->GetStage(stageIndex)) return;
  const RoutineHandle routine = Run(RunStageSet(stageIndex, activeTime));
  // With an activeTime of 0 the set never waits and can be over when Run returns. Storing only a
  // running handle keeps a finished one out of StageRoutine.
  if (routine.IsRunning()) StageRoutine = routine;
}

Routine shipData::RunStageSet(int stageIndex, float activeTime) {
  EMBER_LOG_DEBUG("Stage routine started");
  StageTimeLeft = activeTime;
  const Skin::StageSetup& set = *ActiveSkin->GetStage(stageIndex);
  // Copied before the first wait, so that nothing is read through the reference to the setup on
  // later frames.
  const Ref<Object> endSound = set.stageDeactivationSound;
  ActiveSkin->MountStage(set);
  EMBER_LOG_DEBUG("Stage activated");
  while (StageTimeLeft > 0) {
    co_await NextFrame();
    StageTimeLeft -= Time::delta;
  }
  if (endSound) Instantiate(*endSound);
  ActiveSkin->ResetWeapons();
  StageRoutine = {};
  StageTimeLeft = 0;
}

void shipData::DeactivateStage() {
  if (!IsStageActive()) return;
  EMBER_LOG_DEBUG("{} deactivate stage", object().Name());
  // Stopping the routine skips the tail of RunStageSet: the end sound does not play, and the
  // weapons have to be reset here instead.
  Stop(std::exchange(StageRoutine, {}));
  CurrentActiveStage = kNoStage;
  if (ActiveSkin) ActiveSkin->ResetWeapons();
}

}  // namespace ember
