/*
 * Does the work of a shot that does not depend on its pattern. A derived shot gets a bullet from
 * GetBullet and passes it with speed and angle to ShotBullet, which completes the flight and
 * launches it. FiredShot then brings sound, callbacks and animation, while FinishedShot and
 * EndVolley close the volley. The Volx_ShotList found under the root on enabling decides when the
 * firing animation starts and ends.
 */
#include "enemies/bosses/emitter/base_shot.h"

#include "battle/game_skills.h"
#include "battle/levels/level_manager_base.h"
#include "battle/sound/fx_sound.h"
#include "enemies/bosses/emitter/bullet_pool.h"
#include "enemies/bosses/emitter/shot_ctrl.h"
#include "enemies/bosses/emitter/shot_list.h"
#include "enemies/bosses/guns/bullet_boss_control.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(VolxBaseShot);

void VolxBaseShot::Describe(Schema<VolxBaseShot>& schema) {
  schema.Required("m_bulletPrefab", &VolxBaseShot::m_bulletPrefab)
      .Field("overrideMute", &VolxBaseShot::overrideMute)
      .Field("mute", &VolxBaseShot::mute)
      .Field("bulletSoundSample", &VolxBaseShot::bulletSoundSample)
      .Field("m_bulletNum", &VolxBaseShot::m_bulletNum)
      .Field("m_bulletSpeed", &VolxBaseShot::m_bulletSpeed)
      .Field("m_accelerationSpeed", &VolxBaseShot::m_accelerationSpeed)
      .Field("m_useMaxSpeed", &VolxBaseShot::m_useMaxSpeed)
      .Field("m_maxSpeed", &VolxBaseShot::m_maxSpeed)
      .Field("m_useMinSpeed", &VolxBaseShot::m_useMinSpeed)
      .Field("m_minSpeed", &VolxBaseShot::m_minSpeed)
      .Field("m_accelerationTurn", &VolxBaseShot::m_accelerationTurn)
      .Field("m_usePauseAndResume", &VolxBaseShot::m_usePauseAndResume)
      .Field("m_pauseTime", &VolxBaseShot::m_pauseTime, NonNegative)
      .Field("m_resumeTime", &VolxBaseShot::m_resumeTime, NonNegative)
      .Field("m_useAutoRelease", &VolxBaseShot::m_useAutoRelease)
      .Field("m_autoReleaseTime", &VolxBaseShot::m_autoReleaseTime, Positive)
      .Field("m_shotFiredCallbackEvents", &VolxBaseShot::m_shotFiredCallbackEvents)
      .Field("m_shotFinishedCallbackEvents", &VolxBaseShot::m_shotFinishedCallbackEvents)
      .Action("Shot", &VolxBaseShot::Shot)
      .Action("shotAnimation", &VolxBaseShot::shotAnimation)
      .Action("exitAnimation", &VolxBaseShot::exitAnimation);
}

void VolxBaseShot::OnEnable() {
  actualList = object().Root().InChildren<Volx_ShotList>();
  // The unscaled speed is stored once and scaled anew on each enabling. A speed of 4 with a factor
  // of 1.5 gives 6 every time; scaling m_bulletSpeed itself would give 9 on the second enabling.
  if (defaultBulletSpeedValue == 0) defaultBulletSpeedValue = m_bulletSpeed;
  m_bulletSpeed = defaultBulletSpeedValue * gameSkills::Factor(&gameSkills::actualBossBulletSpeed);
  if (!actualList) return;
  // The manual timer takes precedence: with it set, OnEnable_StartFireAnim is not looked at. The
  // strings name actions listed in Describe.
  if (actualList->manualTimer) {
    CallLater("shotAnimation", actualList->startShotTime);
    CallLater("exitAnimation", actualList->endShotTime);
  } else if (actualList->OnEnable_StartFireAnim) {
    shotAnimation();
  }
}

void VolxBaseShot::OnDisable() {
  // Disabling breaks off a volley without FinishedShot, so the finished callbacks do not run.
  m_shooting = false;
  CancelCalls();
  if (actualList && actualList->OnDisable_ExitAnim) exitAnimation();
}

void VolxBaseShot::shotAnimation() {
  if (actualList) object().SendMessageUpwards(actualList->shot_Event_Name);
}

void VolxBaseShot::exitAnimation() {
  if (actualList) object().SendMessageUpwards(actualList->shot_Exit_EventName);
}

VolxShotCtrl* VolxBaseShot::shotCtrl() {
  // The controller is searched for on first use and then kept; while none is found, each call
  // searches again.
  if (!m_shotCtrl) m_shotCtrl = object().InParents<VolxShotCtrl>();
  return m_shotCtrl.get();
}

void VolxBaseShot::SetShotCtrl(VolxShotCtrl* controller) { m_shotCtrl = controller; }

VolxBullet* VolxBaseShot::GetBullet(Vec3 position, bool forceInstantiate) {
  if (m_bulletPrefab) return &VolxBulletPool::Get(*m_bulletPrefab, position, forceInstantiate);
  Log::Warning("{} Cannot generate a bullet because BulletPrefab is not set.", object().Name());
  return nullptr;
}

// The caller supplies speed and angle, and this method overwrites acceleration and turn rate. A
// limit or timer whose switch is off keeps the value the flight came with.
void VolxBaseShot::ShotBullet(VolxBullet* bullet, BulletFlight flight) {
  if (!bullet) return;
  flight.acceleration = m_accelerationSpeed;
  flight.turnRate = m_accelerationTurn;
  if (m_useMinSpeed) flight.minSpeed = m_minSpeed;
  if (m_useMaxSpeed) flight.maxSpeed = m_maxSpeed;
  if (m_useAutoRelease) flight.releaseTime = m_autoReleaseTime;
  if (m_usePauseAndResume) {
    flight.pauseTime = m_pauseTime;
    flight.resumeTime = m_resumeTime;
  }
  // A shot that aims already has its heading in the world.
  const VolxShotCtrl* controller = shotCtrl();
  // A shot angle of 180 under a controller turned by 30 gives 210. Adding the turn to a locked or
  // homing shot would push it off its target.
  if (controller && controller->m_inheritAngle && !lockOnShot() && !flight.homing) {
    flight.angle += controller->object().Angle();
  }
  bullet->Shot(flight);
}

void VolxBaseShot::FiredShot() {
  PlayShotSound();
  m_shotFiredCallbackEvents.Call(*this);
  if (actualList && actualList->FiredShot_StartFireAnim) shotAnimation();
}

void VolxBaseShot::PlayShotSound() {
  // Either switch silences the shot. BossID::Bind overwrites mute from the sound group but leaves
  // overrideMute alone.
  if (overrideMute) {
    EMBER_LOG_DEBUG("NINCS Hangbellitva");
    return;
  }
  if (mute) {
    EMBER_LOG_DEBUG("nincs sfx beállítva:: failsafe sfx1 indul");
    return;
  }
  if (!FXSound::THIS) return;
  if (!audioSource) audioSource = FXSound::THIS->TryGet<AudioSource>();
  if (!audioSource) return;
  const std::vector<SfxPlayer>& groups = FXSound::THIS->BossBulletSFXList;
  for (int index = 0; index < std::ssize(groups); ++index) {
    // The name must match exactly. The loop runs on after a match, so two entries of the same name
    // both sound, and an unknown name gives silence.
    if (groups[index].hierarchyName != bulletSoundSample) continue;
    FXSound::BossBulletSoundOneShot(index);
    EMBER_LOG_DEBUG("BULLET HANGJA AKTIVÁLÓDIK");
  }
}

void VolxBaseShot::FinishedShot() {
  // Cleared ahead of the callbacks, so that one of them may start the next volley; Shot returns at
  // once while this is set.
  m_shooting = false;
  m_shotFinishedCallbackEvents.Call(*this);
}

void VolxBaseShot::EndVolley() {
  // The level hears of the end only if the instance is set and an object named "LevelManager" is
  // found.
  if (LevelManagerBase::BaseInstance && Find("LevelManager")) LevelManagerBase::BaseInstance->OnSubSpawnFinished();
  if (const Ref<BulletBossControl>& sequencer = BulletBossControl::instance) {
    sequencer->spawnedAll = true;
    sequencer->count = 0;
  }
}

}  // namespace ember
