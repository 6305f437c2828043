/*
 * Runs two independent clocks from the bullet's start: a routine that waits once and then shows
 * the child, and a frame countdown that recycles the whole bullet. With the default life of 1.5
 * seconds, a detonation time of 2 comes too late to show anything.
 */
#include "engine/core.h"

namespace ember {

/// A bullet that switches its hidden child on when its time has come.
class VolxTimeBombBullet : public Component {
 public:
  static void Describe(Schema<VolxTimeBombBullet>& schema) {
    schema.Required("bullet", &VolxTimeBombBullet::bullet)
        .Field("detonationTime", &VolxTimeBombBullet::detonationTime, NonNegative)
        .Field("random", &VolxTimeBombBullet::random)
        .Field("min", &VolxTimeBombBullet::min, NonNegative)
        .Field("max", &VolxTimeBombBullet::max, NonNegative)
        .Field("lifeTimeLeft", &VolxTimeBombBullet::lifeTimeLeft, Positive);
  }

  void OnCreate() override { bullet->SetActive(false); }
  void OnStart() override { Run(Detonate()); }
  void OnFrame() override {
    lifeTimeLeft -= Time::delta;
    if (lifeTimeLeft <= 0) Recycle(object());
  }

 private:
  Routine Detonate() {
    // With random set, detonationTime is ignored; without it, min and max are.
    co_await Seconds(random ? Random::Float(min, max) : detonationTime);
    SetActive(bullet, true);
  }

  float detonationTime = 0;
  bool random = false;
  float min = 0;
  float max = 0;
  Ref<Object> bullet;
  float lifeTimeLeft = 1.5F;
};

REGISTER_COMPONENT(VolxTimeBombBullet);

}  // namespace ember
