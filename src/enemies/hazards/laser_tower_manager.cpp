#include "enemies/hazards/hazard_placing.h"
#include "enemies/hazards/laser_head.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kSignSeconds = 1.1F;

}  // namespace

/// Where a tower stands and how it sweeps.
struct LaserTower {
  static void Describe(Schema<LaserTower>& schema) {
    schema.Required("head", &LaserTower::head)
        .Field("position", &LaserTower::position)
        .Field("StartDelay", &LaserTower::StartDelay, NonNegative)
        .Field("Speed", &LaserTower::Speed)
        .Field("RightDirection", &LaserTower::RightDirection)
        .Field("ActiveTime", &LaserTower::ActiveTime, NonNegative);
  }

  void SetUp() const {
    head->object().SetPosition(position);
    head->startDelay = StartDelay;
    head->rotateSpeed = Speed;
    head->rightDir = RightDirection;
    head->rotateTime = ActiveTime;
  }
  float TurnSeconds() const { return StartDelay + ActiveTime; }

  Ref<EN_Laser_Head> head;
  Vec3 position{};
  float StartDelay = 0;
  float Speed = 0;
  bool RightDirection = false;
  float ActiveTime = 0;
};

/// Two towers whose beams sweep the field in turn.
class EN_Laser_Tower_Manager : public Component {
 public:
  static void Describe(Schema<EN_Laser_Tower_Manager>& schema) {
    using Self = EN_Laser_Tower_Manager;
    schema.Required("FirstTower", &Self::FirstTower)
        .Required("SecondTower", &Self::SecondTower)
        .Field("StartDelay", &Self::StartDelay, NonNegative)
        .Field("randomPosition", &Self::randomPosition)
        .Field("DelayBetweenTwoMoves", &Self::DelayBetweenTwoMoves, NonNegative)
        .Field("loop", &Self::loop, NonNegative)
        .Field("forcastWarningEnabled", &Self::forcastWarningEnabled)
        .Field("forcastWarningPrefab", &Self::forcastWarningPrefab)
        .Action("StartFirstLaser", &Self::StartFirstLaser)
        .Action("StartSecondLaser", &Self::StartSecondLaser);
  }

  void OnCreate() override { ShowTowers(false); }

  void OnStart() override {
    for (LaserTower* tower : {&FirstTower, &SecondTower}) {
      if (randomPosition) tower->position = RandomPointOfField();
      tower->SetUp();
      if (forcastWarningEnabled) PlaceWarningSign(*forcastWarningPrefab, tower->position, kSignSeconds);
    }
    ShowTowers(!forcastWarningEnabled);
    CallLater("StartFirstLaser", StartDelay + (forcastWarningEnabled ? kSignSeconds : 0));
  }

 private:
  void ShowTowers(bool shown) const {
    FirstTower.head->object().SetActive(shown);
    SecondTower.head->object().SetActive(shown);
  }

  void StartFirstLaser() {
    ShowTowers(true);
    FirstTower.head->StartLaser();
    CallLater("StartSecondLaser", FirstTower.TurnSeconds() + DelayBetweenTwoMoves);
  }

  void StartSecondLaser() {
    SecondTower.head->StartLaser();
    if (loop-- > 0) return CallLater("StartFirstLaser", SecondTower.TurnSeconds() + DelayBetweenTwoMoves);
    CallLater("HideTowers", SecondTower.TurnSeconds() + EN_Beam_Flicker::kLeadSeconds, [this] { ShowTowers(false); });
  }

  LaserTower FirstTower, SecondTower;
  float StartDelay = 0;
  bool randomPosition = false;
  float DelayBetweenTwoMoves = 0;
  /// How many more times the pair of sweeps repeats.
  int loop = 0;
  bool forcastWarningEnabled = false;
  Ref<Object> forcastWarningPrefab;
};

REGISTER_COMPONENT(EN_Laser_Tower_Manager);

}  // namespace ember
