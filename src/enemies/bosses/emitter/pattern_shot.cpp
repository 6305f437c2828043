// How a volley starts, is paced, aims and ends.

#include "enemies/bosses/emitter/pattern_shot.h"

#include <numeric>

#include "engine/core.h"

namespace ember {

// Looks just at the settings whose bits are in the kind's needs. One missing value is enough to
// fail, and the text then names all the needed ones: with needs of 3 and a speed of 0 it reads
// "Cannot shot because BulletNum or BulletSpeed is not set."
std::string VolxPatternShot::FindProblem() const {
  const struct {
    Need need;
    std::string_view names;
    bool isSet;
  } requirements[] = {
      {kCount, "BulletNum", m_bulletNum > 0},
      {kSpeed, "BulletSpeed", m_bulletSpeed > 0},
      {kRandomSpeed, "RandomSpeedMin or RandomSpeedMax", m_randomSpeedMin > 0 && m_randomSpeedMax > 0},
      {kWays, "WayNum", m_wayNum > 0},
      {kArms, "SpiralWayNum", m_spiralWayNum > 0},
      {kPaintText, "PaintDataText", !m_paintDataText.empty()},
  };
  const auto isMissing = [this](const auto& row) { return (kind().needs & row.need) != 0 && !row.isSet; };
  if (std::none_of(std::begin(requirements), std::end(requirements), isMissing)) return {};
  std::string names;
  for (const auto& row : requirements) {
    if ((kind().needs & row.need) != 0) names.append(names.empty() ? "" : " or ").append(row.names);
  }
  return "Cannot shot because " + names + " is not set.";
}

void VolxPatternShot::Shot() {
  if (m_shooting) return;
  if (lockOnShot()) AimAtTarget();
  if (const std::string problem = FindProblem(); !problem.empty()) {
    Log::Warning("{} {}", object().Name(), problem);
    return;
  }
  m_nowIndex = 0;
  stepsDone_ = 0;
  // From 0, the next frame with time passing brings the timer below 0 and runs the first step.
  m_delayTimer = 0;
  m_shooting = Prepare();
}

bool VolxPatternShot::Prepare() {
  if (kind().step == &VolxPatternShot::StepRandom) {
    // StepRandom draws numbers from this list and removes them, so it is refilled for each volley.
    m_numList.resize(m_bulletNum);
    std::iota(m_numList.begin(), m_numList.end(), 0);
  }
  if (kind().step != &VolxPatternShot::StepPaint) return true;
  LoadPaintData();
  if (m_paintData.empty()) Log::Warning("{} Cannot shot because PaintDataText load error.", object().Name());
  return !m_paintData.empty();
}

// Splits at either line-break character; the empty piece inside a "\r\n" pair is dropped, as are
// blank lines. A line of spaces stays and acts as a row without bullets. The rows point into
// m_paintDataText, which must not change during a volley.
void VolxPatternShot::LoadPaintData() {
  m_paintData.clear();
  for (std::string_view rest = m_paintDataText; !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    if (!line.empty() && !line.starts_with('#')) m_paintData.push_back(line);
    // The last line may have no break after it, so the step is capped at what remains.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
  }
  std::reverse(m_paintData.begin(), m_paintData.end());
}

void VolxPatternShot::OnFrame() {
  if (!m_shooting) return;
  m_delayTimer -= Time::delta;
  if (m_delayTimer >= 0) return;
  // With a delay of 0 or less, several steps, or the whole volley, run in one frame.
  while (RunStep()) {
  }
}

bool VolxPatternShot::RunStep() {
  if (lockOnShot() && m_aiming) AimAtTarget();
  starved_ = false;
  const int firedBefore = m_nowIndex;
  const bool complete = (this->*kind().step)();
  ++stepsDone_;
  // Retries leaves the timer at or below 0, so a coming frame tries again. GoesOn falls through to
  // the normal delay.
  if (starved_ && kind().starved != Starved::GoesOn) {
    if (kind().starved == Starved::GivesUp) FinishedShot();
    return false;
  }
  // A step may place nothing, such as a paint row without stars, and then makes no sound.
  if (m_nowIndex > firedBefore) FiredShot();
  if (complete) {
    FinishedShot();
    EndVolley();
    return false;
  }
  m_delayTimer = NextDelay();
  // The callbacks in FiredShot can end the volley, hence the second look at m_shooting.
  return m_delayTimer <= 0 && m_shooting && !starved_;
}

float VolxPatternShot::NextDelay() const {
  if (kind().pace == Pace::Random) return Random::Float(m_randomDelayMin, m_randomDelayMax);
  return kind().pace == Pace::Between ? m_betweenDelay : m_nextLineDelay;
}

void VolxPatternShot::FinishedShot() {
  // Forgetting the target makes the next volley search by tag again; one assigned with the tag
  // search off is kept.
  if (m_setTargetFromTag) m_targetTransform = nullptr;
  VolxBaseShot::FinishedShot();
  if (lockOnShot() && kind().step == &VolxPatternShot::StepSpreadNway) EndVolley();
}

void VolxPatternShot::FindTarget() {
  if (m_targetTransform || !m_setTargetFromTag) return;
  m_targetTransform = FindWithTag(m_targetTagName);
  if (!m_targetTransform || (!m_randomSelectTagTarget && !m_nearestSelectTagTarget)) return;
  const std::vector<Ref<Object>> all = FindAllWithTag(m_targetTagName);
  const auto isNearer = [from = object().Position()](const Ref<Object>& a, const Ref<Object>& b) {
    return SquaredLength(a->Position() - from) < SquaredLength(b->Position() - from);
  };
  // Random choice wins if both switches are on. Squared distances order the same way as real ones.
  m_targetTransform = m_randomSelectTagTarget ? Random::Pick(all) : *std::min_element(all.begin(), all.end(), isNearer);
}

void VolxPatternShot::AimAtTarget() {
  FindTarget();
  // Overwrites the angle setting that the kind's centre points to, so a kind that locks on must
  // set centre. Without a target the previous angle stands.
  if (m_targetTransform) this->*kind().centre = AimAngle(object().Position(), m_targetTransform->Position());
}

bool VolxPatternShot::Fire(const BulletFlight& flight) {
  VolxBullet* bullet = GetBullet(object().Position());
  starved_ = !bullet;
  if (starved_) return false;
  ShotBullet(bullet, flight);
  ++m_nowIndex;
  return true;
}

}  // namespace ember
