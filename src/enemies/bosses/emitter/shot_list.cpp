/*
 * Times a boss's shots on two levels, both driven by switching objects on and off. Volx_ShotBoss
 * turns on one list at a time through startLinear, which then schedules its own next call.
 * Enabling a Volx_ShotList in turn enables its controllers, each with a start delay of its own.
 * Delays from content pass through Scaled, so the battle's skill factor stretches or shortens the
 * whole sequence.
 */
#include "enemies/bosses/emitter/shot_list.h"

#include "battle/game_skills.h"
#include "enemies/bosses/emitter/shot_ctrl.h"
#include "engine/core.h"

namespace ember {
namespace {

float Scaled(float seconds) { return seconds * gameSkills::Factor(&gameSkills::actualBossShotDelay); }

}  // namespace

REGISTER_COMPONENT(Volx_ShotList);
REGISTER_COMPONENT(Volx_ShotBoss);

void g_shotList::Describe(Schema<g_shotList>& schema) {
  schema.Field("shotType", &g_shotList::shotType)
      .Field("shot_list_delay_offset", &g_shotList::shot_list_delay_offset, NonNegative);
}

void Volx_ShotList::Describe(Schema<Volx_ShotList>& schema) {
  schema.Field("shotList", &Volx_ShotList::shotList)
      .Field("OnEnable_StartFireAnim", &Volx_ShotList::OnEnable_StartFireAnim)
      .Field("OnDisable_ExitAnim", &Volx_ShotList::OnDisable_ExitAnim)
      .Field("FiredShot_StartFireAnim", &Volx_ShotList::FiredShot_StartFireAnim)
      .Field("manualTimer", &Volx_ShotList::manualTimer)
      .Field("startShotTime", &Volx_ShotList::startShotTime, NonNegative)
      .Field("endShotTime", &Volx_ShotList::endShotTime, NonNegative)
      .Field("shot_Event_Name", &Volx_ShotList::shot_Event_Name)
      .Field("shot_Exit_EventName", &Volx_ShotList::shot_Exit_EventName)
      .RunsBefore("VolxShotCtrl");
}

void Volx_ShotList::OnEnable() {
  instance = this;
  float start = 0;
  for (const g_shotList& entry : shotList) {
    if (!entry.shotType) {
      object().SetActive(false);
      Log::Error("Nincs beállítva pattern:{}", object().Name());
      return;
    }
    // Off while the settings below are written, since the controller reads them in its OnEnable.
    // Written to an active controller, they would start nothing.
    entry.shotType->SetActive(false);
    VolxShotCtrl* controller = entry.shotType->TryGet<VolxShotCtrl>();
    // An entry without a controller stays off and adds nothing to the running delay.
    if (!controller) continue;
    // All controllers are enabled in the same pass, so offsets have to be summed: at a factor of
    // 1, offsets of 1, 2 and 0.5 start at 1, 3 and 3.5 seconds.
    start += Scaled(entry.shot_list_delay_offset);
    controller->m_startOnEnable = true;
    controller->m_startOnEnableDelay = start;
    entry.shotType->SetActive(true);
  }
}

void shotClips::Describe(Schema<shotClips>& schema) {
  schema.Required("shot_List", &shotClips::shot_List)
      .Required("shot_list_delay", &shotClips::shot_list_delay, Positive);
}

void Volx_ShotBoss::Describe(Schema<Volx_ShotBoss>& schema) {
  schema.Required("Shot_list_elements", &Volx_ShotBoss::Shot_list_elements)
      .Field("isLoop", &Volx_ShotBoss::isLoop)
      .Field("shotMode", &Volx_ShotBoss::shotMode)
      .Field("FirstShotDelay", &Volx_ShotBoss::FirstShotDelay, NonNegative)
      .Action("startLinear", &Volx_ShotBoss::startLinear)
      .RunsBefore("Volx_ShotList");
}

void Volx_ShotBoss::OnEnable() {
  randomCount = -1;
  CancelCalls();
  for (int child = 0; child < object().ChildCount(); ++child) object().Child(child).SetActive(false);
  // Lists need not be children of this object, so they are switched off separately.
  for (int list = 0; list <= LastIndex(); ++list) ListAt(list).SetActive(false);
  isRandom = shotMode == s_mode::Random;
  clipCount = isRandom ? Random::Int(0, LastIndex()) : 0;
  CallLater("startLinear", Scaled(FirstShotDelay));
}

void Volx_ShotBoss::startLinear() {
  // Off comes before on, so that a list drawn twice running is enabled anew and starts over. In
  // order, clipCount has already moved on, which makes the previous list the one before it.
  if (const int previous = isRandom ? randomCount : clipCount - 1; previous >= 0) ListAt(previous).SetActive(false);
  ListAt(clipCount).SetActive(true);
  const float seconds = Scaled(Shot_list_elements[clipCount].shot_list_delay);
  if (isRandom) {
    ScheduleRandom(seconds);
  } else {
    ScheduleInOrder(seconds);
  }
}

void Volx_ShotBoss::ScheduleRandom(float seconds) {
  if (randomCall < LastIndex()) {
    // Keeps the list now playing in randomCount, for the next startLinear to switch off.
    randomCount = std::exchange(clipCount, Random::Int(0, LastIndex()));
    ++randomCall;
    CallLater("startLinear", seconds);
  } else if (isLoop) {
    RestartAfter(seconds);
  }
}

void Volx_ShotBoss::ScheduleInOrder(float seconds) {
  if (clipCount < LastIndex()) {
    ++clipCount;
    CallLater("startLinear", seconds);
  } else if (isLoop) {
    // The restart goes through OnEnable, which would otherwise wait the first delay again on top
    // of this list's time. A random loop keeps that delay in each cycle.
    FirstShotDelay = 0;
    clipCount = 0;
    RestartAfter(seconds);
  }
}

// The last list stays on until the call comes, and OnEnable then switches it off.
void Volx_ShotBoss::RestartAfter(float seconds) {
  CallLater("OnEnable", seconds, [this] { OnEnable(); });
}

}  // namespace ember
