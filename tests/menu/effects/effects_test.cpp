/*
 * Runs small visual effects on objects built from short YAML texts and checks them frame by frame.
 * Step advances by frames, sixty to the second, and RunFor by seconds. Setting Time::scale to 0
 * separates effects that stop with the game from those that go on in real time. A Ref turns false
 * when its object is destroyed but stays valid for a pooled one, which is merely inactive.
 */
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/line.h"
#include "engine/ui/image.h"
#include "menu/effects/animator_hooks.h"
#include "menu/effects/camera_shake.h"
#include "menu/effects/flickering.h"
#include "menu/effects/object_destory.h"
#include "menu/effects/particle_effects.h"
#include "menu/effects/scrolling.h"
#include "menu/effects/texture_render.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ASecondShakeStartsOverAndEndsWhereTheCameraBegan) {
  Object& camera = Make("{Camera: {}, cameraShake: {}}");
  Step();
  // The shake must end at the place the camera had at its start, not at this one.
  camera.Move({3, 0});
  cameraShake::instance->ShakeCamera();
  RunFor(1.5F);
  cameraShake::instance->ShakeCamera();
  // This is 3.4 s after the first shake and 1.9 s after the second. The camera still moves here
  // and rests 0.2 s later, so the second shake ran for its own full time.
  RunFor(1.9F);
  const Vec3 shaken = camera.Position();
  EXPECT_NE(shaken, Vec3{});
  EXPECT_LE(glm::length(shaken), 0.7F);
  Time::scale = 0;
  RunFor(1);
  EXPECT_EQ(camera.Position(), shaken);
  Time::scale = 1;
  RunFor(0.2F);
  EXPECT_EQ(camera.Position(), Vec3{});

  // The order matters: a shake started with cheats on would still be running when the other case
  // is checked.
  for (const bool cheats : {false, true}) {
    Device::Current().settings.cheats = cheats;
    Input::PressKey("space");
    Step();
    EXPECT_EQ(cameraShake::instance->canShake, cheats);
  }
}

TEST_F(EffectsTest, TheTimedRemoverCountsAnewInEachLifeOfAPooledObject) {
  const Object& spark = Define("spark", "pool: true");
  Ref<Object> effect;
  // The second pooled round is a later life, in which the half second must count from zero again.
  // The checks at 0.45 and 0.55 s lie on either side of it.
  for (const bool pooled : {true, true, false}) {
    effect = Spawn(spark);
    auto& remover = effect->Add<ObjectDestory>();
    remover.timer = 0.5F;
    remover.isPoolObject = pooled;
    RunFor(0.45F);
    EXPECT_TRUE(effect->IsActive());
    RunFor(0.1F);
    // A pooled object survives its removal, while any other is destroyed and empties the
    // reference.
    EXPECT_EQ(static_cast<bool>(effect), pooled);
    EXPECT_FALSE(effect && effect->IsActive());
  }
}

// These end by their own clip or particles, with no timer: one that never ended would pile up a copy per use.
TEST_F(EffectsTest, EffectsThatEndThemselvesGoBackToThePoolAndAreReused) {
  for (const char* name : {"effects/take_coin", "effects/explosion_heavy"}) {
    const Ref<Object> effect = Spawn(Template(name), Vec3{});
    RunFor(0.3F);
    EXPECT_TRUE(effect->IsActive()) << name;
    RunFor(2);
    ASSERT_TRUE(effect) << name;
    EXPECT_FALSE(effect->IsActive()) << name;
    // The same address shows that the next use took the returned object instead of making a copy.
    EXPECT_EQ(&Spawn(Template(name), Vec3{}), &*effect) << name;
  }
}

TEST_F(EffectsTest, ABlastGrowsOnceAndEndsInRealTime) {
  const Ref<Object> blast =
      Make("{Particles: {}, CircleCollider: {radius: 0}, ExplosionEff: {parobj: ., collider: ., RadiusMaximum: 0.4}}");
  const auto& collider = blast->Get<CircleCollider>();
  blast->Get<ExplosionEff>().Play();
  Step(3);
  EXPECT_TRUE(collider.IsEnabled());
  // The last step of growth goes past the maximum of 0.4, so the radius ends at 0.45.
  EXPECT_NEAR(collider.radius, 0.45, 1e-5);
  // A second call must not start the growth again: one frame later the collider is off.
  blast->Get<ExplosionEff>().Play();
  Step();
  EXPECT_FALSE(collider.IsEnabled());
  Time::scale = 0;
  RunFor(5);
  EXPECT_FALSE(blast);
}

TEST_F(EffectsTest, SpentParticlesSpawnTheFollowersThatHaveAPlace) {
  Define("smoke", "tag: smoke");
  // There are two followers but only one place, so the second is left out and one smoke appears.
  const Ref<Object> effect = Make(R"(
Particles: {burst: 1, duration: 0.1, life: 0.2}
DesTroyParticle: {particle: [smoke, smoke], place: [spot]}
children: {spot: {}})");
  effect->Child(0).SetPosition(Vec2{1, 2});
  // The particle lives for 0.2 s, so nothing may follow yet at 0.1 s; by 0.5 s it is gone.
  RunFor(0.1F);
  EXPECT_EQ(CountWithTag("smoke"), 0);
  RunFor(0.4F);
  ASSERT_EQ(CountWithTag("smoke"), 1);
  EXPECT_EQ(FindWithTag("smoke")->Position(), Vec3(1, 2, 0));
  EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, AFlipbookShowsEachPictureForItsShareOfASecond) {
  const Object& object = Make("{Sprite: {}, SpriteAnimation: {frames: [pickups/gem0, pickups/gem1, pickups/gem2]}}");
  std::string shown;
  for (int frame = 0; frame < 8; ++frame) {
    Step();
    shown += object.Get<Sprite>().picture.Name().back();
  }
  // Each picture stays for two frames, so the three take six and the first one returns in the
  // seventh.
  EXPECT_EQ(shown, "00112200");
}

TEST_F(EffectsTest, JitterKeepsToItsFramesAndItsReach) {
  const Object& flame = Make("{Sprite: {}, randomPos: {}}");
  for (int frame = 0; frame < 40; ++frame) {
    const Vec3 before = flame.Position();
    Step();
    EXPECT_EQ(flame.Position() != before, Time::frame % 2 == 0);
    // The bound holds over all forty frames, so the offsets do not add up.
    EXPECT_LE(std::abs(flame.Position().x), 0.1F);
  }
}

TEST_F(EffectsTest, SpinnersTurnAtTheirRates) {
  const std::pair<const char*, float> degreesInASecond[] = {
      {"Rotate: {}", 100},
      {"RotateFlexible: {anglesPerSecond: [0, 0, -30]}", -30},
      {"GameobjectRotater: {rightDir: true, speed: 2}", -20},
      {"GameobjectRotater: {leftDir: true, rightDir: true, speed: 2}", 0},
  };
  for (const auto& [yaml, degrees] : degreesInASecond) {
    const Object& object = Make(yaml);
    Step(60);
    EXPECT_NEAR(object.Angle(), degrees, 0.01) << yaml;
  }
}

TEST_F(EffectsTest, ABackdropScrollsWhilePausedAndStopsWithoutAJump) {
  Object& backdrop = Make("{Sprite: {}, bgScroll: {myMat: .}}");
  const Vec2& scroll = backdrop.Get<Sprite>().scroll;
  Time::scale = 0;
  Step(60);
  // The offset must stay at the 0.5 reached so far. If it were worked out as speed times elapsed
  // time, a speed of 0 would throw it back to the start.
  backdrop.Get<bgScroll>().scrollSpeed = 0;
  Step(10);
  EXPECT_NEAR(scroll.y, 0.5, 1e-3);
  backdrop.SetActive(false);
  EXPECT_EQ(scroll, Vec2{});
}

TEST_F(EffectsTest, LinesWidenWithTheirHolder) {
  Object& holder = Make("{scaleUpdate_lineRender: {}, children: {beam: {Line: {width: 0.2}}}}");
  holder.SetLocalScale(3);
  // The width follows the holder's scale: 0.2 times 3 is 0.6.
  Step(2);
  EXPECT_FLOAT_EQ(holder.Child(0).Get<Line>().width, 0.6F);
}

TEST_F(EffectsTest, AnimationEventsSkipANumberOutOfRange) {
  const Object& holder = Make("{animEvent: {showObjects: [a, b]}, children: {a: {}, b: {}}}");
  // Two objects are listed, so -1 and 2 must be passed over without effect and 1 hides b.
  for (const int index : {-1, 1, 2}) holder.Get<animEvent>().hideObject(index);
  EXPECT_TRUE(holder.Child(0).IsActive());
  EXPECT_FALSE(holder.Child(1).IsActive());
}

TEST_F(EffectsTest, APreviewAppearsHalfASecondAfterItsSetUp) {
  const Object& garage = Make(R"(
Canvas: {}
textureRender: {renderCamera: eye, useRenderTextures: [view], textSize: 64}
children: {eye: {Camera: {}}, view: {Rect: {}, Image: {color: "#ffffff00"}}})");
  const auto& view = garage.Child(1).Get<Image>();
  textureRender::instance->disableImg();
  // The checks at 0.4 and 0.6 s enclose the half second. The image starts fully transparent and
  // must be opaque once the preview is shown.
  RunFor(0.4F);
  EXPECT_FALSE(view.IsLive());
  RunFor(0.2F);
  EXPECT_TRUE(view.IsLive());
  EXPECT_EQ(view.picture.Size(), Vec2(64));
  EXPECT_EQ(view.color.a, 1);
}

}  // namespace
}  // namespace ember
