/*
 * Draws lots on a timer and creates the winning hazards hidden, to be shown after `delay`.
 * `NumberRandomizator` either calls itself again later or creates one hazard and leaves the next
 * call to `NextRandomDraw`, which clears `activeNehezites` and draws anew. The chain goes on until
 * `maxItem` hazards have been made. A hazard with an `ExtraNehezitesMove` is set up to travel or
 * to stand; one without it stays at its start position.
 */
#include "battle/game_manager_behavior.h"
#include "enemies/hazards/extra_nehezites_move.h"
#include "enemies/hazards/hazard_placing.h"
#include "engine/core.h"

namespace ember {
namespace {

// How long a sign stays, whatever `delay` is: with a `delay` of 3 it is gone about 2 seconds
// before the hazard shows.
constexpr float kSignSeconds = 1;

}  // namespace

/// A hazard, and where and how long it appears. With neither flag it moves from its start to its target.
struct EventPrefab {
  static void Describe(Schema<EventPrefab>& schema) {
    schema.Field("name", &EventPrefab::name)
        .Required("prefab", &EventPrefab::prefab)
        .Field("movingSpeed", &EventPrefab::movingSpeed, NonNegative)
        .Field("lifeTime", &EventPrefab::lifeTime, NonNegative)
        .Field("startPosition", &EventPrefab::startPosition)
        .Field("targetPosition", &EventPrefab::targetPosition)
        .Field("fixPosition", &EventPrefab::fixPosition)
        .Field("randomFixPos", &EventPrefab::randomFixPos);
  }

  std::string name;
  Ref<Object> prefab;
  float movingSpeed = 0;
  float lifeTime = 0;
  Vec2 startPosition{};
  Vec2 targetPosition{};
  bool fixPosition = false;
  // Enough by itself to make the hazard stand still, and it overrides `startPosition`.
  bool randomFixPos = false;
};

/// Draws at random when the next hazard comes and which it is. Only one runs at a time.
class ExtraNehezitesManager : public Component {
 public:
  static void Describe(Schema<ExtraNehezitesManager>& schema);
  void OnStart() override { CallLater("NumberRandomizator", FirtsStartDelay); }

 private:
  void NumberRandomizator();
  void NextRandomDraw();
  void CreateHazard(const EventPrefab& entry);
  void SetUpMover(ExtraNehezitesMove& mover, const EventPrefab& entry) const;
  void Warn(Vec3 position) const;
  Routine ShowLater(Ref<Object> hazard) const;

  std::vector<EventPrefab> dropItems;
  int maxItem = 10;
  float FirtsStartDelay = 0;
  float generateItemTime = 1;
  /// The chance in per cent that a draw brings a hazard.
  int randomRate = 50;
  float cooldownTime = 0;
  bool needWarningSign = false;
  // Needed only with `needWarningSign`, as `Warn` dereferences it then.
  Ref<Object> forsignPrefab;
  /// From creating a hazard to showing it.
  float delay = 0;

  int generatedItems = 0;
  bool activeNehezites = false;
  int rndRate = 0;
  // No draw gives -1, so the first one cannot count as a repeat.
  int previousNumber = -1;
  int itemNumber = 0;
};

REGISTER_COMPONENT(ExtraNehezitesManager);

void ExtraNehezitesManager::Describe(Schema<ExtraNehezitesManager>& schema) {
  using Self = ExtraNehezitesManager;
  schema.Required("dropItems", &Self::dropItems)
      .Field("maxItem", &Self::maxItem, NonNegative)
      .Field("FirtsStartDelay", &Self::FirtsStartDelay, NonNegative)
      .Field("generateItemTime", &Self::generateItemTime, Positive)
      .Field("randomRate", &Self::randomRate, NonNegative)
      .Field("cooldownTime", &Self::cooldownTime, NonNegative)
      .Field("needWarningSign", &Self::needWarningSign)
      .Field("forsignPrefab", &Self::forsignPrefab)
      .Field("delay", &Self::delay, NonNegative)
      .Action("NumberRandomizator", &Self::NumberRandomizator)
      .Action("NextRandomDraw", &Self::NextRandomDraw);
}

void ExtraNehezitesManager::NumberRandomizator() {
  // Returning here schedules nothing, so the draws end for good at `maxItem`. A call while a
  // hazard is active is dropped, because `NextRandomDraw` is already on its way.
  if (generatedItems >= maxItem || activeNehezites) return;
  rndRate = Random::Int(0, 100);
  EMBER_LOG_DEBUG("<color= green> Random sz�m</color>");
  // `exchange` stores the new number and yields the old one, so failed draws are remembered too.
  // At a `randomRate` of 50 and with the game still on, the numbers 20, 20, 70, 20 bring a hazard,
  // none, none and a hazard: the second is a repeat, the third too high.
  const bool isRepeat = std::exchange(previousNumber, rndRate) == rndRate;
  if (isRepeat || rndRate >= randomRate || GameManagerBehavior::IsGameOver()) {
    return CallLater("NumberRandomizator", generateItemTime);
  }
  activeNehezites = true;
  itemNumber = Random::Index(dropItems.size());
  const EventPrefab& entry = dropItems.at(itemNumber);
  CreateHazard(entry);
  ++generatedItems;
  // A life time of 6, a cooldown of 2 and a `generateItemTime` of 1 put the next draw 9 seconds
  // after this one. `activeNehezites` stays set until then.
  CallLater("NextRandomDraw", entry.lifeTime + cooldownTime + generateItemTime);
}

void ExtraNehezitesManager::NextRandomDraw() {
  EMBER_LOG_DEBUG("<color= magenta> K�vetkez� h�z�s</color>");
  activeNehezites = false;
  NumberRandomizator();
}

void ExtraNehezitesManager::CreateHazard(const EventPrefab& entry) {
  Object& hazard = Instantiate(*entry.prefab, WithZ(entry.startPosition), 0);
  // Hidden until `ShowLater`, so that the set-up and the warning come before the hazard is seen.
  hazard.SetActive(false);
  if (auto* mover = hazard.TryGet<ExtraNehezitesMove>()) {
    SetUpMover(*mover, entry);
  } else {
    Warn(hazard.Position());
  }
  Run(ShowLater(hazard));
}

// A travelling hazard gets its path before `StartMoving`, which also starts its life timer, and
// has no warning sign. A standing one never gets that call, so `EndAfter` ends it instead.
void ExtraNehezitesManager::SetUpMover(ExtraNehezitesMove& mover, const EventPrefab& entry) const {
  mover.startPosition = WithZ(entry.startPosition);
  mover.lifeTime = entry.lifeTime;
  if (entry.lifeTime == 0) {
    mover.lifeTime = ExtraNehezitesMove::kDefaultLifeTime;
    EMBER_LOG_DEBUG("<B> ERROR: NINCS BEALLITVA LIFETIME</B>");
    EMBER_LOG_DEBUG("<B> ALAPERTELMEZET IDO: >> 10mp </B>");
  }
  if (!entry.fixPosition && !entry.randomFixPos) {
    mover.speed = entry.movingSpeed;
    mover.targetPosition = WithZ(entry.targetPosition);
    return mover.StartMoving();
  }
  // The random place must be set before `Warn`, which puts the sign at the hazard's current
  // position.
  if (entry.randomFixPos) mover.object().SetPosition(RandomPointOfField());
  mover.canMove = false;
  Warn(mover.object().Position());
  EndAfter(mover.object(), entry.lifeTime);
}

void ExtraNehezitesManager::Warn(Vec3 position) const {
  if (needWarningSign) PlaceWarningSign(*forsignPrefab, position, kSignSeconds);
}

Routine ExtraNehezitesManager::ShowLater(Ref<Object> hazard) const {
  co_await Seconds(delay);
  SetActive(hazard, true);
}

}  // namespace ember
