/*
 * Renders small scenes with CaptureFrame and checks cameras, sprites, lines, trails and particles
 * by the pixels they leave. The fixture's view makes one unit 10 pixels, with the world's origin
 * at pixel (50, 50) and rows growing downwards, and the expected rectangles follow from that. Step
 * and RunFor advance time at 60 frames a second, while CaptureFrame shows the present state.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kBlack = 0xff000000;
constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kGreen = 0xff00ff00;

// Keeps the callbacks in order, true for becoming visible, so that a repeated or missing report
// shows up.
class VisibilityLog : public Component {
 public:
  void OnBecameVisible() override { changes.push_back(true); }
  void OnBecameInvisible() override { changes.push_back(false); }

  std::vector<bool> changes;
};
REGISTER_COMPONENT(VisibilityLog);

/// A screen of 100 x 100 pixels on 10 x 10 units.
class WorldDrawing : public EngineTest {
 protected:
  WorldDrawing() {
    Screen::width = Screen::height = 100;
    camera = Make("Camera: {}").Get<Camera>();
    // The camera looks towards growing z, so a smaller z is nearer to it.
    camera->object().SetPosition(Vec3{0, 0, -10});
  }
  ~WorldDrawing() override {
    // The screen's size is global state. The member initialiser read it before the constructor's
    // body changed it, and it must be put back for later tests.
    Screen::width = screenBefore.x;
    Screen::height = screenBefore.y;
  }

  static Pixel Middle() { return CaptureFrame().At(50, 50); }

  glm::ivec2 screenBefore = Screen::Size();
  Ref<Camera> camera;
};

TEST_F(WorldDrawing, ACameraKeepsItsWidthOnAnyShapeAndConvertsBothWays) {
  // With the fixture's camera off, the new one becomes the main camera.
  camera->SetEnabled(false);
  Camera& fitted = Make("Camera: {fitWidth: 6}").Get<Camera>();
  fitted.object().SetPosition(Vec2{1, 2});
  EXPECT_EQ(Camera::Main(), &fitted);
  fitted.SetOrthographicSize(2);
  // On the square screen a size of 2 meant 4 x 4 units. The taller screen keeps the width of 4 and
  // doubles the height, so around (1, 2) the view runs from (-1, -2) to (3, 6). Screen y grows
  // upwards, which puts (0, 200) at the top left.
  Screen::height = 200;
  EXPECT_EQ(fitted.View().Size(), Vec2(4, 8));
  EXPECT_EQ(fitted.ScreenToWorld({0, 200}), Vec2(-1, 6));
  EXPECT_EQ(fitted.WorldToViewport({3, -2}), Vec2(1, 0));
  fitted.object().SetAngle(30);
  EXPECT_LT(glm::distance(fitted.WorldToScreen(fitted.ScreenToWorld({10, 20})), Vec2(10, 20)), 0.01F);
}

TEST_F(WorldDrawing, OrderThenDepthThenAgeDecideWhatIsOnTop) {
  Sprite& red = Make("Sprite: {size: 2, color: '#ff0000'}").Get<Sprite>();
  Sprite& green = Make("Sprite: {size: 2, color: '#00ff00'}").Get<Sprite>();
  EXPECT_EQ(Middle(), kGreen);
  red.object().SetPosition(Vec3{0, 0, -1});
  EXPECT_EQ(Middle(), kRed);
  green.order = 1;
  EXPECT_EQ(Middle(), kGreen);
  green.SetEnabled(false);
  EXPECT_EQ(Middle(), kRed);
  // The red sprite is 9 units from the camera, so a far limit of 5 cuts it off.
  camera->farClip = 5;
  EXPECT_EQ(Middle(), kBlack);
}

TEST_F(WorldDrawing, ASpriteIsDrawnWhereItsBoundsSay) {
  Sprite& sprite = Make("Sprite: {size: [1, 2], pivot: [0, 0], flipX: true}").Get<Sprite>();
  sprite.object().SetLocalScale(2);
  // Flipping mirrors about the pivot, so the scaled sprite covers x -2 to 0 and y 0 to 4. The
  // quarter turn takes that to x -4 to 0 and y -2 to 0, which are columns 10 to 50 and rows 50 to
  // 70.
  sprite.object().SetAngle(90);
  EXPECT_EQ(InkOf(CaptureFrame()), (PixelRect{10, 50, 50, 70}));
  EXPECT_LT(glm::distance(sprite.Bounds().min, Vec2(-4, -2)) + glm::length(sprite.Bounds().max), 0.001F);
}

TEST_F(WorldDrawing, AnUnknownPictureIsAContentError) {
  EXPECT_THAT([&] { Make("Sprite: {picture: ships/none}"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("ships/none")));
}

TEST_F(WorldDrawing, VisibilityIsReportedOnceForEachChange) {
  Object& object = Make("{Sprite: {size: 2}, VisibilityLog: {}}");
  // The sprite reaches 1 unit to each side of its centre and the view 5. At 5.9 its edge is still
  // inside, at -6.1 it is not. Starting outside reports nothing.
  for (const float x : {9.0F, 5.9F, 0.0F, -6.1F, -9.0F, 0.0F}) {
    object.SetPosition(Vec2{x, 0});
    Step(2);
  }
  // Switching off ends visibility at once but sends no callback, hence two trues in a row at the
  // end of the list.
  object.SetActive(false);
  EXPECT_FALSE(object.Get<Sprite>().IsVisible());
  Step(2);
  object.SetActive(true);
  Step(2);
  EXPECT_THAT(object.Get<VisibilityLog>().changes, ElementsAre(true, false, true, true));
}

TEST_F(WorldDrawing, AnOffScreenCameraShowsItsLayersInAPictureThatOutlivesIt) {
  Camera& preview = Make("Camera: {target: [32, 32], orthographicSize: 1}").Get<Camera>();
  // Bit 1 stands for layer 1, so the preview sees the model alone and the main camera sees layer
  // 0.
  preview.layers.bits = 2;
  camera->layers.bits = 1;
  Sprite& model = Make("Sprite: {size: 1, color: '#ff0000'}").Get<Sprite>();
  model.object().SetLayer(1);
  EXPECT_EQ(Middle(), kBlack);

  Make("Sprite: {size: 8}").Get<Sprite>().picture = preview.Output();
  EXPECT_EQ(Middle(), kRed);
  // The model fills the middle half of the preview, which is 4 of the big sprite's 8 units. This
  // pixel lies 3 units left of the centre, on the sprite but beside the model.
  EXPECT_EQ(CaptureFrame().At(20, 50), kBlack);
  model.color = {0, 1, 0};
  EXPECT_EQ(Middle(), kGreen);
  // The sprite still holds the picture, which must keep its last contents without the camera.
  DestroyImmediate(preview.object());
  Step();
  EXPECT_EQ(Middle(), kGreen);
}

TEST_F(WorldDrawing, ALineFollowsItsObjectAndKeepsItsWidth) {
  Object& line = Make("Line: {points: [[0, 0], [1, 0], [1, 1]], width: 1, tileLength: 0.3, scroll: -2.4}");
  // The points scale to 3 units but the width stays 1: the right edge is at 3 + 0.5 units, pixel
  // 85, and both ends are cut flat.
  line.SetLocalScale(3);
  EXPECT_EQ(InkOf(CaptureFrame()), (PixelRect{50, 20, 85, 55}));
}

TEST_F(WorldDrawing, ATrailReachesBackForItsTime) {
  Trail& trail = Make("Trail: {time: 0.175, width: 1}").Get<Trail>();
  // The head ends at 3 units, pixel 80. In 0.175 seconds it makes 10.5 steps of 0.1 units, so the
  // tail starts near pixel 70.
  for (int frame = 0; frame < 30; ++frame) {
    trail.object().Move({0.1F, 0});
    Step();
  }
  EXPECT_EQ(InkOf(CaptureFrame()), (PixelRect{70, 45, 80, 55}));
  trail.time = -0.05F;
  Step();
  EXPECT_EQ(CaptureFrame().At(79, 50), kBlack);
}

TEST_F(WorldDrawing, ParticlesFlyInTheirSpaceAndDrawNothingFromTheGamesGenerator) {
  Random::Seed(7);
  const float firstDraw = Random::Value();
  // Seeding again rewinds the generator. If the particles drew from it, the last line would get a
  // later number.
  Random::Seed(7);
  Particles& particles =
      Make("Particles: {burst: 1, life: 5, speed: 2, direction: 0, spread: 0, size: 1}").Get<Particles>();
  Step(60);
  // After a second the particle is 2 units to the right. In world space it ignores the object's
  // move; in local space it shifts up by 3 units, or 30 rows.
  particles.object().Move({0, 3});
  EXPECT_EQ(InkOf(CaptureFrame()), (PixelRect{65, 45, 75, 55}));
  particles.worldSpace = false;
  EXPECT_EQ(InkOf(CaptureFrame()), (PixelRect{65, 15, 75, 25}));
  EXPECT_EQ(Random::Value(), firstDraw);
}

TEST_F(WorldDrawing, AnEffectPlaysUntilItsLastParticleIsGoneAndAgainFromThePool) {
  const Object& effect = Define("puff", R"(
pool: true
Particles: {burst: 3, life: 0.1}
children:
  smoke: {Particles: {rate: 20, delay: 0.2, duration: 0.5, life: 0.3}})");
  for (int use = 0; use < 2; ++use) {
    Particles& particles = Spawn(effect).Get<Particles>();
    EXPECT_TRUE(particles.IsPlaying());
    RunFor(0.9F);
    Time::scale = 0;
    RunFor(1);
    Time::scale = 1;
    EXPECT_TRUE(particles.IsPlaying());
    RunFor(0.2F);
    EXPECT_FALSE(particles.IsPlaying());
    Recycle(particles.object());
    // A recycled object becomes available once its frame has ended.
    Step();
  }
}

TEST_F(WorldDrawing, ALoopGoesOnUntilStoppedAndClearEmptiesTheAir) {
  Particles& particles = Make("Particles: {burst: 1, loop: true, duration: 0.2, life: 0.3, size: 1}").Get<Particles>();
  RunFor(3);
  // Stopping ends the emission, but what is in the air lives on and still counts as playing.
  particles.Stop();
  EXPECT_TRUE(particles.IsPlaying());
  EXPECT_NE(Middle(), kBlack);
  particles.Clear();
  EXPECT_FALSE(particles.IsPlaying());
  particles.Play();
  Step();
  EXPECT_NE(Middle(), kBlack);
}

}  // namespace
}  // namespace ember
