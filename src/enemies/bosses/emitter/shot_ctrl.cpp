/*
 * Plays a list of shots as a routine that starts each entry's shot, hands it this controller,
 * waits out the entry's delay and goes round again if looping. Enabling, starting and the content
 * action all go through StartShotRoutine, which logs and gives up when FindProblem returns a
 * reason. m_shooting is set before the routine runs and cleared at its end or by StopShotRoutine,
 * so a second start is refused while one plays.
 */
#include "enemies/bosses/emitter/shot_ctrl.h"

#include "battle/game_manager_behavior.h"
#include "enemies/bosses/emitter/base_shot.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(VolxShotCtrl);

void VolxShotCtrl::ShotInfo::Describe(Schema<ShotInfo>& schema) {
  schema.Field("m_shotObj", &ShotInfo::m_shotObj).Field("m_afterDelay", &ShotInfo::m_afterDelay);
}

void VolxShotCtrl::Describe(Schema<VolxShotCtrl>& schema) {
  schema.Field("m_axisMove", &VolxShotCtrl::m_axisMove)
      .Field("m_inheritAngle", &VolxShotCtrl::m_inheritAngle)
      .Field("m_startOnAwake", &VolxShotCtrl::m_startOnAwake)
      .Field("m_startOnAwakeDelay", &VolxShotCtrl::m_startOnAwakeDelay, NonNegative)
      .Field("m_startOnEnable", &VolxShotCtrl::m_startOnEnable)
      .Field("m_startOnEnableDelay", &VolxShotCtrl::m_startOnEnableDelay, NonNegative)
      .Field("m_loop", &VolxShotCtrl::m_loop)
      .Field("m_atRandom", &VolxShotCtrl::m_atRandom)
      .Field("m_shotList", &VolxShotCtrl::m_shotList)
      .Field("m_shotRoutineFinishedCallbackEvents", &VolxShotCtrl::m_shotRoutineFinishedCallbackEvents)
      .Action("StartShotRoutine", &VolxShotCtrl::StartShotRoutine)
      .Action("StopShotRoutine", &VolxShotCtrl::StopShotRoutine)
      .Check(&VolxShotCtrl::FindProblem);
}

std::string VolxShotCtrl::FindProblem() const {
  const auto any = [this](auto test) { return std::any_of(m_shotList.begin(), m_shotList.end(), test); };
  if (m_shotList.empty()) return "Cannot shot because ShotList is null or empty.";
  if (!any([](const ShotInfo& entry) { return static_cast<bool>(entry.m_shotObj); })) {
    return "Cannot shot because all ShotObj of ShotList is not set.";
  }
  // Without one positive delay a looping PlayList would not reach a wait again after the first and
  // would hang the frame.
  if (m_loop && !any([](const ShotInfo& entry) { return entry.m_afterDelay > 0; })) {
    return "Cannot shot because loop is true and all AfterDelay of ShotList is zero.";
  }
  return m_shooting ? "Already shooting." : "";
}

void VolxShotCtrl::OnEnable() {
  // Decided anew on each enable and read again by OnStart. With both start flags set, the later
  // start is refused while the first still plays.
  inBattle_ = GameManagerBehavior::Instance && !GameManagerBehavior::IsGameOver();
  if (inBattle_ && m_startOnEnable) StartShotRoutine(m_startOnEnableDelay);
}

void VolxShotCtrl::OnStart() {
  if (inBattle_ && m_startOnAwake) StartShotRoutine(m_startOnAwakeDelay);
}

void VolxShotCtrl::OnDisable() { StopShotRoutine(); }

void VolxShotCtrl::StartShotRoutine(float delay) {
  if (const std::string problem = FindProblem(); !problem.empty()) {
    Log::Warning("{} {}", object().Name(), problem);
    return;
  }
  m_shooting = true;
  Run(PlayList(delay));
}

void VolxShotCtrl::StopShotRoutine() {
  // A routine cut off here does not reach its last lines, so the finished events are not called
  // and the flag has to be cleared by hand.
  StopRoutines();
  m_shooting = false;
}

Routine VolxShotCtrl::PlayList(float delay) {
  // Waits even without a delay, so that the shots have been switched on before the first is started.
  co_await Seconds(delay);
  do {
    if (m_atRandom) m_randomShotList = m_shotList;
    for (size_t step = 0; step < m_shotList.size(); ++step) {
      const ShotInfo entry = Entry(step);
      if (entry.m_shotObj) {
        entry.m_shotObj->SetShotCtrl(this);
        entry.m_shotObj->Shot();
      }
      if (entry.m_afterDelay > 0) co_await Seconds(entry.m_afterDelay);
    }
  } while (m_loop);
  // Cleared before the events are called, so that a handler may start the list again.
  m_shooting = false;
  m_shotRoutineFinishedCallbackEvents.Call(*this);
}

const VolxShotCtrl::ShotInfo& VolxShotCtrl::Entry(size_t step) {
  if (!m_atRandom) return m_shotList[step];
  // Swaps one of the entries not yet drawn into this place, so each plays once a round. With four
  // entries at step 1, the choice is among places 1 to 3. Steps must therefore come in order from
  // 0.
  std::swap(m_randomShotList[step], m_randomShotList[step + Random::Index(m_randomShotList.size() - step)]);
  return m_randomShotList[step];
}

}  // namespace ember
