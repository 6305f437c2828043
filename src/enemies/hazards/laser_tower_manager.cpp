/*
 * Runs two laser towers in alternation through a chain of delayed calls. On creation both towers
 * are hidden; on start each is placed, its settings are copied to its head, and the first sweep is
 * scheduled. From then on StartFirstLaser schedules StartSecondLaser, which either schedules the
 * first again or, once the repeats are used up, hides both towers. The heads must be set up before
 * the first sweep starts, and `loop` serves as the running counter of the chain.
 */
#include "enemies/hazards/hazard_placing.h"
#include "enemies/hazards/laser_head.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kSignSeconds = 1.1F;

}  // namespace

/// Two towers whose beams sweep the field in turn. Settings that begin with FT are the first's, with ST the second's.
class EN_Laser_Tower_Manager : public Component {
 public:
  static void Describe(Schema<EN_Laser_Tower_Manager>& schema) {
    using Self = EN_Laser_Tower_Manager;
    schema.Required("FirstTower", &Self::FirstTower)
        .Required("SecondTower", &Self::SecondTower)
        .Field("StartDelay", &Self::StartDelay, NonNegative)
        .Field("randomPosition", &Self::randomPosition)
        .Field("FT_position", &Self::FT_position)
        .Field("ST_position", &Self::ST_position)
        .Field("FT_StartDelay", &Self::FT_StartDelay, NonNegative)
        .Field("ST_StartDelay", &Self::ST_StartDelay, NonNegative)
        .Field("FT_Speed", &Self::FT_Speed)
        .Field("ST_Speed", &Self::ST_Speed)
        .Field("FT_RightDirection", &Self::FT_RightDirection)
        .Field("ST_RightDirection", &Self::ST_RightDirection)
        .Field("FT_ActiveTime", &Self::FT_ActiveTime, NonNegative)
        .Field("ST_ActiveTime", &Self::ST_ActiveTime, NonNegative)
        .Field("DelayBetweenTwoMoves", &Self::DelayBetweenTwoMoves, NonNegative)
        .Field("loop", &Self::loop, NonNegative)
        .Field("forcastWarningEnabled", &Self::forcastWarningEnabled)
        .Field("forcastWarningPrefab", &Self::forcastWarningPrefab)
        .Action("StartFirstLaser", &Self::StartFirstLaser)
        .Action("StartSecondLaser", &Self::StartSecondLaser);
  }

  void OnCreate() override { ShowTowers(false); }

  void OnStart() override {
    Place(FirstTower->object(), FT_position);
    Place(SecondTower->object(), ST_position);
    SetUp(*FirstTower, FT_StartDelay, FT_Speed, FT_RightDirection, FT_ActiveTime);
    SetUp(*SecondTower, ST_StartDelay, ST_Speed, ST_RightDirection, ST_ActiveTime);
    // With warnings on, the towers stay hidden while their signs show and StartFirstLaser brings
    // them up, so the first call is put back by 1.1 seconds. A StartDelay of 2 then gives 3.1
    // seconds.
    ShowTowers(!forcastWarningEnabled);
    CallLater("StartFirstLaser", StartDelay + (forcastWarningEnabled ? kSignSeconds : 0));
  }

 private:
  void Place(Object& tower, Vec3& position) const {
    // A drawn point replaces the configured one, so tower and sign share the same spot.
    if (randomPosition) position = RandomPointOfField();
    tower.SetPosition(position);
    if (forcastWarningEnabled) PlaceWarningSign(*forcastWarningPrefab, position, kSignSeconds);
  }

  static void SetUp(EN_Laser_Head& head, float delay, float speed, bool clockwise, float seconds) {
    head.startDelay = delay;
    head.rotateSpeed = speed;
    head.rightDir = clockwise;
    head.rotateTime = seconds;
  }

  void ShowTowers(bool shown) const {
    FirstTower->object().SetActive(shown);
    SecondTower->object().SetActive(shown);
  }

  void StartFirstLaser() {
    ShowTowers(true);
    FirstTower->StartLaser();
    // The wait spans the first tower's own delay and sweep plus the pause: 1, 4 and 2 seconds
    // start the second after 7.
    CallLater("StartSecondLaser", FT_StartDelay + FT_ActiveTime + DelayBetweenTwoMoves);
  }

  void StartSecondLaser() {
    SecondTower->StartLaser();
    const float sweep = ST_StartDelay + ST_ActiveTime;
    // The test reads the count before lowering it, so a loop of 2 runs three pairs: it passes at 2
    // and 1 and fails at 0.
    if (loop-- > 0) return CallLater("StartFirstLaser", sweep + DelayBetweenTwoMoves);
    // Both towers stay visible until the last sweep and the lead time are over.
    CallLater("HideTowers", sweep + EN_Beam_Flicker::kLeadSeconds, [this] { ShowTowers(false); });
  }

  Ref<EN_Laser_Head> FirstTower, SecondTower;
  float StartDelay = 0;
  bool randomPosition = false;
  Vec3 FT_position{}, ST_position{};
  float FT_StartDelay = 0, ST_StartDelay = 0;
  float FT_Speed = 0, ST_Speed = 0;
  bool FT_RightDirection = false, ST_RightDirection = false;
  float FT_ActiveTime = 0, ST_ActiveTime = 0;
  float DelayBetweenTwoMoves = 0;
  /// How many more times the pair of sweeps repeats.
  int loop = 0;
  bool forcastWarningEnabled = false;
  Ref<Object> forcastWarningPrefab;
};

REGISTER_COMPONENT(EN_Laser_Tower_Manager);

}  // namespace ember
