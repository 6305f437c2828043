// Where the bullets of one step go. A kind without arms is the kind with arms, with `m_spiralWayNum` left at 1.

#include "enemies/bosses/emitter/pattern_shot.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kFullTurn = 360;
constexpr int kQuarters = 4;
/// A waving line's speed is in hundredths of a radian a second.
constexpr double kWavingSpeedUnit = 0.01;

float Times(int count, float step) { return static_cast<float>(count) * step; }
float TurnShare(int part, int whole) { return Times(part, kFullTurn) / static_cast<float>(whole); }
// The range is the full width: 40 about 180 gives 160 to 200.
float RandomAbout(float centre, float range) { return Random::Float(centre - range / 2, centre + range / 2); }

}  // namespace

/// Way 0 is in the middle, and the others alternate outwards.
float VolxPatternShot::WayAngle(int way, float centre) const {
  // With a spacing of 10 about 180, three ways give 180, 190, 170. Four ways start half a spacing
  // lower and give 175, 185, 165, 195, which is again even about 180.
  const float base = m_wayNum % 2 == 0 ? centre - m_betweenAngle / 2 : centre;
  return base + Times(way % 2 == 0 ? -way / 2 : (way + 1) / 2, m_betweenAngle);
}

float VolxPatternShot::ArmAngle(int arm, int bulletsPerShift) const {
  // The integer division counts completed groups of bullets. With 4 arms, a start of 180, a shift
  // of 5 and 8 bullets fired in groups of 4, arm 1 points to 90 + 180 + 10 = 280.
  return TurnShare(arm, m_spiralWayNum) + m_startAngle + Times(m_nowIndex / bulletsPerShift, m_shiftAngle);
}

bool VolxPatternShot::FireLine(BulletFlight flight) {
  const float centre = flight.angle;
  // The bullet count cuts the last line short: 10 bullets in 3 ways make lines of 3, 3, 3 and 1,
  // the last holding just the middle way.
  for (int way = 0; way < m_wayNum && HasMoreToFire(); ++way) {
    flight.angle = WayAngle(way, centre);
    Fire(flight);
  }
  return IsComplete();
}

bool VolxPatternShot::FireRing(float holeFrom, float holeTo) {
  for (int place = 0; place < m_bulletNum && !starved_; ++place) {
    const float angle = TurnShare(place, m_bulletNum);
    // Both edges belong to the hole. Of 8 places 45 apart, a hole from 135 to 225 removes three
    // and leaves five bullets.
    if (angle < holeFrom || angle > holeTo) FireAt(angle);
  }
  return true;
}

// Places stay below 360, so a hole from 360 to 360 removes none.
bool VolxPatternShot::StepCircle() { return FireRing(kFullTurn, kFullTurn); }

bool VolxPatternShot::StepHoleCircle() {
  m_holeCenterAngle = Repeat(m_holeCenterAngle, kFullTurn);
  return FireRing(m_holeCenterAngle - m_holeSize / 2, m_holeCenterAngle + m_holeSize / 2);
}

bool VolxPatternShot::StepLinear() {
  FireAt(m_angle);
  return IsComplete();
}

bool VolxPatternShot::StepHoming() {
  FindTarget();
  // Without a target the bullet starts along m_angle.
  const float angle = m_targetTransform ? AimAngle(object().Position(), m_targetTransform->Position()) : m_angle;
  Fire({.speed = m_bulletSpeed, .angle = angle, .homing = {{m_targetTransform, m_homingAngleSpeed}}});
  return IsComplete();
}

bool VolxPatternShot::StepNway() { return FireLine({.speed = m_bulletSpeed, .angle = m_centerAngle}); }

bool VolxPatternShot::StepSinWaveNway() {
  const BulletFlight::Wave wave{m_waveSpeed, m_waveInverse ? -m_waveRangeSize : m_waveRangeSize};
  return FireLine({.speed = m_bulletSpeed, .angle = m_centerAngle, .wave = wave});
}

bool VolxPatternShot::StepWavingNway() {
  // The swing runs from -1 to 1 and follows the game clock, not the start of the volley. A range
  // of 40 about 180 moves the line's middle between 160 and 200.
  const auto swing = static_cast<float>(std::sin(Time::now * m_waveSpeed * kWavingSpeedUnit));
  return FireLine({.speed = m_bulletSpeed, .angle = m_waveCenterAngle + m_waveRangeSize / 2 * swing});
}

bool VolxPatternShot::StepOverTakeNway() {
  // The first line has no extra. With a speed of 2, a difference of 0.5 and a shift of 10, the
  // third flies at 3 towards 200.
  return FireLine({.speed = m_bulletSpeed + Times(stepsDone_, m_diffSpeed),
                   .angle = m_centerAngle + Times(stepsDone_, m_shiftAngle)});
}

bool VolxPatternShot::StepSpreadNway() {
  float speed = m_bulletSpeed;
  while (!FireLine({.speed = speed, .angle = m_centerAngle}) && !starved_) {
    // Lines of one volley leave together, and differing speeds pull them apart. Starting at 3 with
    // a difference of 1 they fly at 3, 2 and 1; the next 0 is raised to 1, where the rest stay.
    speed -= m_diffSpeed;
    while (speed <= 0) speed += std::abs(m_diffSpeed);
  }
  return true;
}

bool VolxPatternShot::StepSpiral() {
  for (int arm = 0; arm < m_spiralWayNum && HasMoreToFire(); ++arm) FireAt(ArmAngle(arm, m_spiralWayNum));
  return IsComplete();
}

bool VolxPatternShot::StepSpiralNway() {
  // The arm angle is worked out anew before each line and the shift counts lines, so a later arm
  // of the same step is already shifted further.
  for (int arm = 0; arm < m_spiralWayNum; ++arm) FireLine({.speed = m_bulletSpeed, .angle = ArmAngle(arm, m_wayNum)});
  return IsComplete();
}

bool VolxPatternShot::StepRandomSpiral() {
  for (int arm = 0; arm < m_spiralWayNum && HasMoreToFire(); ++arm) {
    Fire({.speed = Random::Float(m_randomSpeedMin, m_randomSpeedMax),
          .angle = RandomAbout(ArmAngle(arm, m_spiralWayNum), m_randomRangeSize)});
  }
  return IsComplete();
}

bool VolxPatternShot::StepRandom() {
  const int place = Random::Index(m_numList.size());
  float centre = m_randomCenterAngle;
  float range = m_randomRangeSize;
  if (m_evenlyDistribute) {
    // For 8 bullets, number 5 falls in quarter 5 / 2 = 2. A range of 80 about 180 then becomes 20
    // about 190, the third of four slices between 140 and 220.
    const int quarter = m_numList.at(place) / std::max(m_bulletNum / kQuarters, 1);
    range /= kQuarters;
    centre += Times(quarter, range) + (range - m_randomRangeSize) / 2;
  }
  if (Fire({.speed = Random::Float(m_randomSpeedMin, m_randomSpeedMax), .angle = RandomAbout(centre, range)})) {
    // A number is used up only by a bullet that was fired, so a failed step loses none of the even
    // spread.
    m_numList.erase(m_numList.begin() + place);
  }
  return m_numList.empty();
}

bool VolxPatternShot::StepPaint() {
  const int width = static_cast<int>(m_paintData.front().size());
  // The row fired first sets the left edge for all rows. With 5 cells spaced 10 about 180, cell 0
  // lies at 160 and cell 2 at 180. Prepare has made sure that a row exists.
  const float first = m_paintCenterAngle - Times(width / 2, m_betweenAngle) - (width % 2 == 0 ? m_betweenAngle / 2 : 0);
  const std::string_view row = m_paintData.at(stepsDone_);
  for (int cell = 0; cell < std::ssize(row) && !starved_; ++cell) {
    if (row[cell] == '*') FireAt(first + Times(cell, m_betweenAngle));
  }
  return stepsDone_ + 1 == std::ssize(m_paintData);
}

}  // namespace ember
