#pragma once

#include <string>

#include "enemies/bosses/emitter/volx_bullet.h"
#include "engine/content/bindings.h"

namespace ember {

class AudioSource;
class Volx_ShotList;
class VolxShotCtrl;

/// What every kind of pattern shot shares: its bullet and how that flies, its sound, and the messages that drive the
/// boss's firing animation.
class VolxBaseShot : public Component {
 public:
  static void Describe(Schema<VolxBaseShot>& schema);
  void OnEnable() override;
  void OnDisable() override;

  virtual bool lockOnShot() const { return false; }
  /// Starts a volley, unless one is under way.
  virtual void Shot() = 0;
  virtual void FiredShot();
  virtual void FinishedShot();

  bool shooting() const { return m_shooting; }
  VolxShotCtrl* shotCtrl();
  void SetShotCtrl(VolxShotCtrl* controller);
  void shotAnimation();
  void exitAnimation();

  bool overrideMute = false;
  bool mute = false;
  std::string bulletSoundSample;
  int _bossId = 0;
  int _shotId = 0;
  Ref<VolxBullet> m_bulletPrefab;
  int m_bulletNum = 10;
  float m_bulletSpeed = 0;
  float m_accelerationSpeed = 0;
  bool m_useMaxSpeed = false;
  float m_maxSpeed = 0;
  bool m_useMinSpeed = false;
  float m_minSpeed = 0;
  float m_accelerationTurn = 0;
  bool m_usePauseAndResume = false;
  float m_pauseTime = 0;
  float m_resumeTime = 0;
  bool m_useAutoRelease = false;
  float m_autoReleaseTime = 10;
  Bindings m_shotFiredCallbackEvents;
  Bindings m_shotFinishedCallbackEvents;

 protected:
  /// Null without a bullet template.
  VolxBullet* GetBullet(Vec3 position, bool forceInstantiate = false);
  /// Adds this shot's acceleration, limits and timers to the flight.
  void ShotBullet(VolxBullet* bullet, BulletFlight flight);
  /// Tells the level director and the boss's sequencer.
  static void EndVolley();

  bool m_shooting = false;

 private:
  void PlayShotSound();

  Ref<AudioSource> audioSource;
  /// The speed before the combat multiplier.
  float defaultBulletSpeedValue = 0;
  Ref<VolxShotCtrl> m_shotCtrl;
  Ref<Volx_ShotList> actualList;
};

}  // namespace ember
