/*
 * Shows a flash at each caster when the parent's weapon fires, then shrinks all flashes together
 * until they vanish. The weapon's event restarts one shared countdown, which the late frame turns
 * into size. Existing children are used again, and new ones are made only when the casters
 * outnumber them.
 */
#include "arsenal/weapons/weapon.h"
#include "engine/core.h"

namespace ember {
namespace {

/// Lights the casters of the weapon above it whenever that fires. Its children are the flashes.
class MuzzleFlashes : public Component {
 public:
  static void Describe(Schema<MuzzleFlashes>& schema) {
    schema.Required("flash", &MuzzleFlashes::flash).Field("seconds", &MuzzleFlashes::seconds, Positive);
  }

  void OnCreate() override {
    object().Parent()->Get<Weapon>().OnWeaponFire.Subscribe(*this, [this](Weapon& weapon) { Light(weapon); });
  }

  void OnLateFrame() override {
    // With 0.08 s in all and 0.04 s left, the flashes have half their size. The clamp holds them
    // at 0 while the countdown runs on below it.
    const float size = Clamp01(secondsLeft / seconds);
    for (int i = 0; i < object().ChildCount(); ++i) {
      // Children beyond the last shot's casters go dark, as when a pattern drops from 3 casters to
      // 1.
      object().Child(i).SetActive(i < lit && size > 0);
      object().Child(i).SetLocalScale(size);
    }
    secondsLeft -= Time::delta;
  }

 private:
  void Light(Weapon& weapon) {
    secondsLeft = seconds;
    lit = 0;
    for (const CasterPattern::Caster& caster : weapon.Pattern()->Casters()) {
      Object& light = lit < object().ChildCount() ? object().Child(lit) : Instantiate(*flash, object());
      light.SetPosition(weapon.object().Position() + caster.Position);
      light.SetAngle(caster.Angle);
      ++lit;
    }
  }

  Ref<Object> flash;
  float seconds = 0.08F;
  float secondsLeft = 0;
  int lit = 0;
};

}  // namespace

REGISTER_COMPONENT(MuzzleFlashes);

}  // namespace ember
