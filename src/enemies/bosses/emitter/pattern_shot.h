#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "enemies/bosses/emitter/base_shot.h"

namespace ember {

/// Fires a volley step by step. Every kind of shot is this class with one row of the table in shot_kinds.cpp, which
/// says what the kind needs, how it places the bullets of a step, and which of the settings below it has.
class VolxPatternShot : public VolxBaseShot {
 public:
  /// What must be above 0 before a volley can start.
  enum Need { kCount = 1, kSpeed = 2, kRandomSpeed = 4, kWays = 8, kArms = 16, kPaintText = 32 };
  enum class Pace { AllAtOnce, Between, NextLine, Random };
  /// What follows a step that could not get a bullet.
  enum class Starved { GoesOn, Retries, GivesUp };
  enum class LockOn { Never, AtStart, WhileAiming };

  struct Kind {
    /// The component is "Volx" + name + "Shot", or + "LockOnShot".
    std::string_view name;
    /// Places the bullets of one step, and answers whether the volley is complete.
    bool (VolxPatternShot::*step)();
    int needs;
    Pace pace;
    Starved starved;
    std::string_view settings;
    LockOn lockOn = LockOn::Never;
    /// The angle that locking on sets.
    float VolxPatternShot::*centre = nullptr;
  };

  void OnFrame() override;
  void Shot() override;
  void FinishedShot() override;
  /// Why a volley cannot start, or an empty text.
  std::string FindProblem() const;

  bool StepCircle();
  bool StepHoleCircle();
  bool StepHoming();
  bool StepLinear();
  bool StepNway();
  bool StepOverTakeNway();
  bool StepPaint();
  bool StepRandom();
  bool StepRandomSpiral();
  bool StepSinWaveNway();
  bool StepSpiral();
  bool StepSpiralNway();
  bool StepSpreadNway();
  bool StepWavingNway();

  // Angles are degrees counter-clockwise from straight up, so 180 is towards the ship's end of the screen.
  int m_wayNum = 1;
  int m_spiralWayNum = 1;
  float m_angle = 180;
  float m_centerAngle = 180;
  float m_betweenAngle = 10;
  float m_startAngle = 180;
  float m_shiftAngle = 0;
  float m_betweenDelay = 0.1F;
  float m_nextLineDelay = 0.1F;
  float m_diffSpeed = 0;
  float m_holeCenterAngle = 180;
  float m_holeSize = 0;
  float m_homingAngleSpeed = 0;
  float m_waveCenterAngle = 180;
  float m_waveRangeSize = 0;
  float m_waveSpeed = 0;
  bool m_waveInverse = false;
  float m_randomCenterAngle = 180;
  float m_randomRangeSize = 0;
  float m_randomSpeedMin = 0;
  float m_randomSpeedMax = 0;
  float m_randomDelayMin = 0;
  float m_randomDelayMax = 0;
  bool m_evenlyDistribute = false;
  /// A picture in which each "*" is a bullet. The last line is fired first, and lines that begin with "#" never.
  std::string m_paintDataText;
  float m_paintCenterAngle = 180;

  bool m_setTargetFromTag = true;
  std::string m_targetTagName = "Player";
  bool m_randomSelectTagTarget = false;
  bool m_nearestSelectTagTarget = false;
  Ref<Object> m_targetTransform;
  /// Aims again before every step.
  bool m_aiming = false;

 protected:
  virtual const Kind& kind() const = 0;

 private:
  /// False when there is nothing to fire.
  bool Prepare();
  void LoadPaintData();
  /// False when no further step is due in this frame.
  bool RunStep();
  float NextDelay() const;
  void FindTarget();
  void AimAtTarget();

  /// Counts the bullet. False when there was none to be had.
  bool Fire(const BulletFlight& flight);
  bool FireAt(float angle) { return Fire({.speed = m_bulletSpeed, .angle = angle}); }
  bool HasMoreToFire() const { return m_nowIndex < m_bulletNum && !starved_; }
  bool IsComplete() const { return m_nowIndex >= m_bulletNum; }
  float WayAngle(int way, float centre) const;
  float ArmAngle(int arm, int bulletsPerShift) const;
  /// A line of `m_wayNum` bullets about the flight's angle.
  bool FireLine(BulletFlight flight);
  bool FireRing(float holeFrom, float holeTo);

  int m_nowIndex = 0;
  float m_delayTimer = 0;
  bool starved_ = false;
  int stepsDone_ = 0;
  std::vector<int> m_numList;
  /// Views into `m_paintDataText`, in the order of firing.
  std::vector<std::string_view> m_paintData;
};

}  // namespace ember
