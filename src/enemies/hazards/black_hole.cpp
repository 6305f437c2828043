#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {
namespace {

/// How far a spiral widens in a frame for each unit of `expansionSpeed`.
constexpr float kGrowthPerFrame = 0.001F;
constexpr float kMeteorEndSeconds = 0.1F;
constexpr float kClosingSeconds = 0.2F;

}  // namespace

/// A meteor that spirals outwards round the world's origin. Its black hole sets its pace and its life.
class EN_BlackHole_meteorSetting : public Component {
 public:
  static void Describe(Schema<EN_BlackHole_meteorSetting>& schema) {
    using Self = EN_BlackHole_meteorSetting;
    schema.Required("MeteorObject", &Self::MeteorObject)
        .Required("dieVfxPrefab", &Self::dieVfxPrefab)
        .Field("timeCounter", &Self::timeCounter)
        .Field("tailEnabled", &Self::tailEnabled)
        .Field("tailActivationDelay", &Self::tailActivationDelay, NonNegative)
        .Field("tailGameObject", &Self::tailGameObject)
        .Action("DestroyMeteor", &Self::DestroyMeteor)
        .Action("TailActive", &Self::TailActive);
  }

  void OnCreate() override {
    if (tailEnabled) SetActive(tailGameObject, false);
  }

  void OnStart() override {
    if (auto* animator = TryGet<Animator>()) animator->SetTrigger("StartScale");
    CallLater("DestroyMeteor", lifeTime);
    if (tailEnabled) CallLater("TailActive", tailActivationDelay);
  }

  void OnFrame() override {
    if (lifeTime <= 0 || !MeteorObject) return;
    timeCounter += Time::delta * speed;
    const float growth = expansionSpeed * kGrowthPerFrame * Time::StepShare();
    w += growth;
    h += growth;
    MeteorObject->SetPosition(WithZ(Direction(timeCounter * kRadiansToDegrees) * Vec2{w, h}));
  }

  /// Radians a second.
  float speed = 0;
  float expansionSpeed = 0;
  float lifeTime = 0;

 private:
  void TailActive() { SetActive(tailGameObject, true); }

  /// The effect is not attached, so that it outlasts the meteor.
  void DestroyMeteor() {
    if (MeteorObject) Spawn(*dieVfxPrefab, MeteorObject->Position());
    Destroy(object(), kMeteorEndSeconds);
  }

  Ref<Object> MeteorObject, dieVfxPrefab, tailGameObject;
  bool tailEnabled = false;
  float tailActivationDelay = 0;
  /// The angle on the spiral, in radians.
  float timeCounter = 0;
  /// The half-widths of the spiral.
  float w = 0, h = 0;
};

/// One meteor of a black hole, which comes `startDelay` after the one before.
struct EN_BH_Rocks {
  static void Describe(Schema<EN_BH_Rocks>& schema) {
    schema.Required("MeteorGameObject", &EN_BH_Rocks::MeteorGameObject)
        .Field("speed", &EN_BH_Rocks::speed)
        .Field("startDelay", &EN_BH_Rocks::startDelay, NonNegative);
  }

  Ref<EN_BlackHole_meteorSetting> MeteorGameObject;
  float speed = 0;
  float startDelay = 0;
};

/// A black hole that releases its meteors one after another, and then closes.
class EN_BlackHole_Manager : public Component {
 public:
  static void Describe(Schema<EN_BlackHole_Manager>& schema) {
    using Self = EN_BlackHole_Manager;
    schema.Required("SpiralCenter", &Self::SpiralCenter)
        .Field("lista", &Self::lista)
        .Field("dropStartDelay", &Self::dropStartDelay, NonNegative)
        .Field("expansionSpeed", &Self::expansionSpeed, NonNegative)
        .Field("lifeTime", &Self::lifeTime, NonNegative)
        .Action("StartMove", &Self::StartMove)
        .Action("ClosePortal", &Self::ClosePortal);
  }

  void OnCreate() override {
    for (const EN_BH_Rocks& rock : lista) rock.MeteorGameObject->object().SetActive(false);
  }

  void OnStart() override {
    if (SpiralCenter->TryGet<Animator>() && lifeTime != 0) CallLater("ClosePortal", lifeTime);
    CallLater("StartMove", dropStartDelay);
  }

 private:
  Routine StartMove() {
    for (const EN_BH_Rocks& rock : lista) {
      rock.MeteorGameObject->speed = rock.speed;
      rock.MeteorGameObject->lifeTime = lifeTime;
      rock.MeteorGameObject->expansionSpeed = expansionSpeed;
      delaySum += rock.startDelay;
      co_await Seconds(rock.startDelay);
      rock.MeteorGameObject->object().SetActive(true);
    }
  }

  void ClosePortal() {
    SpiralCenter->Get<Animator>().SetTrigger("SpiralCloser");
    Destroy(object(), delaySum + kClosingSeconds);
  }

  Ref<Object> SpiralCenter;
  std::vector<EN_BH_Rocks> lista;
  float dropStartDelay = 0;
  float expansionSpeed = 0;
  /// Of the open portal, and of each meteor.
  float lifeTime = 0;
  float delaySum = 0;
};

REGISTER_COMPONENT(EN_BlackHole_meteorSetting);
REGISTER_COMPONENT(EN_BlackHole_Manager);

}  // namespace ember
