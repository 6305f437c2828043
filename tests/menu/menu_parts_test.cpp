/*
 * Builds small menu objects from inline YAML, drives them frame by frame and reads back what they
 * became. Make and LoadScene set the stage, Step, RunFor and Input::PressKey move it on, and the
 * checks look at positions, pictures, text or whether an object can still be found. Two tests set
 * Time::scale to 0 first, so the work they watch has to go on in a pause.
 */
#include <filesystem>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/text.h"
#include "menu/loading/circle_slider.h"
#include "menu/menu_panel_animation.h"
#include "menu/setup.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using MenuParts = EngineTest;

TEST_F(MenuParts, APopupSlidesInWhilePausedAndKeepsItsPlaceWhenInterrupted) {
  auto& popup = Make("{base: menu/popup, children: {window: {Rect: {at: [0, 50]}}}}").Get<MenuPanelAnimation>();
  const float shade = popup.shade->color.a;
  Time::scale = 0;
  popup.Open();
  Step(6);
  // Half way: 650 is the middle of the slide from 1250 to 50.
  EXPECT_NEAR(popup.target->at.y, 650, 1);
  popup.Close();
  popup.Open();
  // Reopening at once restarts the slide from 1250 with a clear shade. It must still end at 50 and
  // the full shade, so neither goal may be taken from the interrupted state.
  EXPECT_EQ(popup.target->at.y, 1250);
  EXPECT_EQ(popup.shade->color.a, 0);
  RunFor(0.2F);
  EXPECT_EQ(popup.target->at.y, 50);
  EXPECT_EQ(popup.shade->color.a, shade);
}

TEST_F(MenuParts, ASideColumnClosesRanks) {
  Object& column = Make(
      "{base: menu/side_column, MenuSidePanel: {buttons: [a, b, c, d]},"
      " children: {a: {}, b: {}, c: {}, d: {at: [0, 7]}}}");
  Step();
  // Three places 212 apart around zero end at -212, and the fourth button keeps its own 7. With
  // two buttons left, the places are 106 and -106.
  EXPECT_EQ(column.Child(2).LocalPosition().y, -212);
  EXPECT_EQ(column.Child(3).LocalPosition().y, 7);
  column.Child(0).SetActive(false);
  column.Child(2).SetActive(false);
  Step();
  EXPECT_EQ(column.Child(1).LocalPosition().y, 106);
  EXPECT_EQ(column.Child(3).LocalPosition().y, -106);
  EXPECT_EQ(column.Get<Image>().picture.Name(), "menu/rail2");
}

TEST_F(MenuParts, TheLoadingCircleTrailsTheLoad) {
  const Object& circle = Make("{Image: {}, Text: {}, CircleSlider: {progress: .}}");
  CircleSlider::time = 1;
  RunFor(1);
  // The figure fits closing a sixtieth of the gap in each of 60 frames: 1 - (59/60)^60 is about
  // 0.635, and the text drops the fraction.
  EXPECT_EQ(circle.Get<Text>().text, "63%");
  EXPECT_NEAR(circle.Get<Image>().fill, 0.635, 0.005);
}

TEST_F(MenuParts, TheLoadingSceneFallsBackToTheFirstScene) {
  Prefs::SetInt("ScenesIDLoad", -5);
  Scenes::Load("Loading");
  RunFor(0.9F);
  EXPECT_EQ(Scenes::Name(), "Loading");
  RunFor(0.3F);
  EXPECT_EQ(Scenes::Name(), "Main");
}

TEST_F(MenuParts, TheCleanUpFindsHiddenObjectsEvenWhilePaused) {
  Object& keeper = Make(
      "{EscapeEvent: {}, children: {hidden: {tag: dontDestroy, active: false}, plain: {},"
      " soundFxEditor: {tag: dontDestroy}}}");
  Time::scale = 0;
  keeper.Components().front()->Run(setup::destroyDontDestroyObjects());
  Step();
  // The tag marks an object for removal even when it is inactive, but soundFxEditor stays in spite
  // of it, beside the untagged child.
  EXPECT_FALSE(keeper.FindChild("hidden"));
  EXPECT_EQ(keeper.ChildCount(), 2);
}

TEST_F(MenuParts, APanelOverAMapGivesWayToTheBackKey) {
  LoadScene("children: {map: {}, panel: {EscapeEventBack: {map: /map, Panel: ., leaveTheApplication: true}}}");
  Step();
  EXPECT_FALSE(Find("/map"));
  Input::PressKey("back");
  Step();
  EXPECT_TRUE(Find("/map"));
  EXPECT_FALSE(Find("/panel"));
}

TEST_F(MenuParts, ACheatToggleWaitsForTheManager) {
  const Object& tool = Make("CheatToggle: {}");
  Step();
  EXPECT_TRUE(tool.IsActive());
  Make("CheatManager: {}");
  Step(2);
  EXPECT_FALSE(tool.IsActive());
}

TEST_F(MenuParts, TheGridRoundsHalvesToEven) {
  const Object& snapped = Make("{at: [0.31, -0.5], EditorGrid: {}}");
  Step();
  // In steps of 0.2, 0.31 is 1.55 steps and goes to 2, while -0.5 is -2.5 steps and goes to the
  // even -2.
  EXPECT_FLOAT_EQ(snapped.Position().x, 0.4F);
  EXPECT_FLOAT_EQ(snapped.Position().y, -0.4F);
}

TEST_F(MenuParts, ThePictureToolSavesEachTemplateOnceAndRetriesAFailure) {
  Device::Current().settings.cheats = true;
  const std::string folder = dataFolder + "/shots";
  Define("first", "Sprite: {picture: icons/coin}");
  Define("second", "Sprite: {picture: icons/star}");
  Make("{Camera: {}, CheatManager: {}, bakeScreen: {UpScale: 1, templates: [first, second], folder: " + folder + "}}");
  const auto shoot = [this] {
    Input::PressKey("s");
    Step(2);
  };
  shoot();
  // The folder does not exist yet, so saving fails and the first template stays in the scene for
  // another try.
  EXPECT_EQ(TakeFaults().size(), 1U);
  EXPECT_TRUE(Find("first"));

  std::filesystem::create_directory(folder);
  // One press for each template, and a third that must add no file.
  for (int press = 0; press < 3; ++press) shoot();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
  EXPECT_FALSE(Find("second"));
}

}  // namespace
}  // namespace ember
