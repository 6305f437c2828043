// The kinds of pattern shot, and the components under which content knows them.

#include <utility>

#include "enemies/bosses/emitter/pattern_shot.h"
#include "engine/core.h"

namespace ember {
namespace {

using Shot = VolxPatternShot;
using Pace = Shot::Pace;
using Starved = Shot::Starved;
using LockOn = Shot::LockOn;

// Sets of needs shared by several rows. DescribeKind tests kWays and kArms from them to decide
// which fields a kind offers.
constexpr int kPlain = Shot::kCount | Shot::kSpeed;
constexpr int kLines = kPlain | Shot::kWays;
// In each row that uses it, this goes with Pace::Random. The fields for the speed and delay ranges
// are offered because of that pace, not because of this flag, so a new scattered row needs both.
constexpr int kScattered = Shot::kCount | Shot::kRandomSpeed;
constexpr int kPainted = Shot::kSpeed | Shot::kPaintText;

/// A row lists only the settings that do not follow from its needs and its pace.
constexpr Shot::Kind kKinds[] = {
    {"Circle", &Shot::StepCircle, kPlain, Pace::AllAtOnce, Starved::GoesOn, ""},
    {"HoleCircle", &Shot::StepHoleCircle, kPlain, Pace::AllAtOnce, Starved::GoesOn, "m_holeCenterAngle m_holeSize",
     LockOn::AtStart, &Shot::m_holeCenterAngle},
    {"Homing", &Shot::StepHoming, kPlain, Pace::Between, Starved::GivesUp, "m_homingAngleSpeed"},
    {"Linear", &Shot::StepLinear, kPlain, Pace::Between, Starved::GivesUp, "m_angle", LockOn::WhileAiming,
     &Shot::m_angle},
    {"Nway", &Shot::StepNway, kLines, Pace::NextLine, Starved::GoesOn, "m_centerAngle", LockOn::WhileAiming,
     &Shot::m_centerAngle},
    {"OverTakeNway", &Shot::StepOverTakeNway, kLines, Pace::NextLine, Starved::GoesOn,
     "m_centerAngle m_diffSpeed m_shiftAngle", LockOn::AtStart, &Shot::m_centerAngle},
    {"Paint", &Shot::StepPaint, kPainted, Pace::NextLine, Starved::GoesOn,
     "m_paintDataText m_paintCenterAngle m_betweenAngle", LockOn::AtStart, &Shot::m_paintCenterAngle},
    {"Random", &Shot::StepRandom, kScattered, Pace::Random, Starved::Retries, "m_randomCenterAngle m_evenlyDistribute",
     LockOn::WhileAiming, &Shot::m_randomCenterAngle},
    {"RandomSpiralMulti", &Shot::StepRandomSpiral, kScattered | Shot::kArms, Pace::Random, Starved::GoesOn,
     "m_startAngle m_shiftAngle"},
    {"RandomSpiral", &Shot::StepRandomSpiral, kScattered, Pace::Random, Starved::GivesUp, "m_startAngle m_shiftAngle"},
    {"SinWaveBulletNway", &Shot::StepSinWaveNway, kLines, Pace::NextLine, Starved::GoesOn,
     "m_centerAngle m_waveRangeSize m_waveSpeed m_waveInverse", LockOn::WhileAiming, &Shot::m_centerAngle},
    {"SpiralMultiNway", &Shot::StepSpiralNway, kLines | Shot::kArms, Pace::NextLine, Starved::GoesOn,
     "m_startAngle m_shiftAngle"},
    {"SpiralMulti", &Shot::StepSpiral, kPlain | Shot::kArms, Pace::Between, Starved::GoesOn,
     "m_startAngle m_shiftAngle"},
    {"SpiralNway", &Shot::StepSpiralNway, kLines, Pace::NextLine, Starved::GoesOn, "m_startAngle m_shiftAngle"},
    {"Spiral", &Shot::StepSpiral, kPlain, Pace::Between, Starved::GivesUp, "m_startAngle m_shiftAngle"},
    {"SpreadNway", &Shot::StepSpreadNway, kLines, Pace::AllAtOnce, Starved::GoesOn, "m_centerAngle m_diffSpeed",
     LockOn::AtStart, &Shot::m_centerAngle},
    {"WavingNway", &Shot::StepWavingNway, kLines, Pace::NextLine, Starved::GoesOn,
     "m_waveCenterAngle m_waveRangeSize m_waveSpeed", LockOn::WhileAiming, &Shot::m_waveCenterAngle},
};

// Plain substring search, not a comparison of whole words. Every setting name begins with "m_", so
// a false match would need one name to be the start of another. None is at present, and new names
// have to keep to that.
bool Lists(std::string_view words, std::string_view word) { return words.find(word) != std::string_view::npos; }

// Offers content the fields that one row makes use of. A field is added if the row's needs, pace
// or lock-on imply it, or if its settings text names it. Paint, for example, has no kWays but
// lists m_betweenAngle, so it offers that field and not m_wayNum.
template <class T>
void DescribeKind(Schema<T>& schema, const Shot::Kind& kind, bool locksOn) {
  const auto field = [&](bool implied, std::string_view name, auto member) {
    if (implied || Lists(kind.settings, name)) schema.Field(name, member);
  };
  const bool lines = (kind.needs & Shot::kWays) != 0;
  const bool scatters = kind.pace == Pace::Random;
  // Homing steers towards a target without having a lock-on variant, so it is recognised by its
  // step and gets the target fields as well.
  const bool aims = locksOn || kind.step == &Shot::StepHoming;
  field(lines, "m_wayNum", &Shot::m_wayNum);
  field(lines, "m_betweenAngle", &Shot::m_betweenAngle);
  field((kind.needs & Shot::kArms) != 0, "m_spiralWayNum", &Shot::m_spiralWayNum);
  field(kind.pace == Pace::Between, "m_betweenDelay", &Shot::m_betweenDelay);
  field(kind.pace == Pace::NextLine, "m_nextLineDelay", &Shot::m_nextLineDelay);
  field(scatters, "m_randomRangeSize", &Shot::m_randomRangeSize);
  field(scatters, "m_randomSpeedMin", &Shot::m_randomSpeedMin);
  field(scatters, "m_randomSpeedMax", &Shot::m_randomSpeedMax);
  field(scatters, "m_randomDelayMin", &Shot::m_randomDelayMin);
  field(scatters, "m_randomDelayMax", &Shot::m_randomDelayMax);
  field(aims, "m_setTargetFromTag", &Shot::m_setTargetFromTag);
  field(aims, "m_targetTagName", &Shot::m_targetTagName);
  field(aims, "m_randomSelectTagTarget", &Shot::m_randomSelectTagTarget);
  field(aims, "m_nearestSelectTagTarget", &Shot::m_nearestSelectTagTarget);
  field(aims, "m_targetTransform", &Shot::m_targetTransform);
  // NwayLockOn offers this switch, while plain Nway does not lock on and SpreadNwayLockOn takes
  // its aim at the start, so neither of those has it.
  field(locksOn && kind.lockOn == LockOn::WhileAiming, "m_aiming", &Shot::m_aiming);
  // From here on nothing is implied, and the settings text alone decides. A new setting of this
  // sort needs a line here and its name in each row that uses it; with the line missing, the name
  // in the row has no effect.
  field(false, "m_angle", &Shot::m_angle);
  field(false, "m_centerAngle", &Shot::m_centerAngle);
  field(false, "m_startAngle", &Shot::m_startAngle);
  field(false, "m_shiftAngle", &Shot::m_shiftAngle);
  field(false, "m_diffSpeed", &Shot::m_diffSpeed);
  field(false, "m_holeCenterAngle", &Shot::m_holeCenterAngle);
  field(false, "m_holeSize", &Shot::m_holeSize);
  field(false, "m_homingAngleSpeed", &Shot::m_homingAngleSpeed);
  field(false, "m_waveCenterAngle", &Shot::m_waveCenterAngle);
  field(false, "m_waveRangeSize", &Shot::m_waveRangeSize);
  field(false, "m_waveSpeed", &Shot::m_waveSpeed);
  field(false, "m_waveInverse", &Shot::m_waveInverse);
  field(false, "m_randomCenterAngle", &Shot::m_randomCenterAngle);
  field(false, "m_evenlyDistribute", &Shot::m_evenlyDistribute);
  field(false, "m_paintDataText", &Shot::m_paintDataText);
  field(false, "m_paintCenterAngle", &Shot::m_paintCenterAngle);
  schema.template Extends<VolxBaseShot>().Check(&Shot::FindProblem);
}

// Each row and lock-on choice becomes a component type of its own. The row is a template argument
// because Describe is static and has no object to ask for its kind.
template <size_t Row, bool LocksOn>
class ShotOfKind final : public Shot {
 public:
  static void Describe(Schema<ShotOfKind>& schema) { DescribeKind(schema, kKinds[Row], LocksOn); }
  bool lockOnShot() const override { return LocksOn; }

 private:
  const Kind& kind() const override { return kKinds[Row]; }
};

// Registers a row, and then once more with lock-on if the row has such a mode. Nway gives
// VolxNwayShot and VolxNwayLockOnShot. The second call has LocksOn set, which ends the recursion.
template <size_t Row, bool LocksOn>
bool RegisterKind() {
  static const std::string name = fmt::format("Volx{}{}Shot", kKinds[Row].name, LocksOn ? "LockOn" : "");
  RegisterComponent<ShotOfKind<Row, LocksOn>>(name);
  // Decided at compile time, so that no lock-on class is even built for a row whose mode is Never.
  if constexpr (!LocksOn && kKinds[Row].lockOn != LockOn::Never) RegisterKind<Row, true>();
  return true;
}

template <size_t... Rows>
bool RegisterKinds(std::index_sequence<Rows...> /*rows*/) {
  // The fold runs in table order and would stop at the first false, so RegisterKind has to go on
  // returning true for the later rows to be registered.
  return (RegisterKind<Rows, false>() && ...);
}

// Nothing reads this constant; it is there so that its initialiser registers the kinds. The number
// of rows comes from the table itself, so a new row needs no change here.
[[maybe_unused]] const bool kRegisteredKinds = RegisterKinds(std::make_index_sequence<std::size(kKinds)>());

}  // namespace
}  // namespace ember
