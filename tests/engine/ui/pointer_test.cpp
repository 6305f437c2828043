/*
 * Checks which control gets a touch, when a touch counts as a click, and who owns it when it
 * wanders, when its button is switched off or when the scene changes. Listeners add to `heard` in
 * the order they are called, so one list shows both which controls answered and in what sequence.
 * ReachableControls is held against real taps, as it must give the same answer without touching
 * anything. The finger goes through Press, Move and Release, each of which steps at least one
 * frame.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/ui/controls/back_key.h"
#include "engine/ui/controls/press_area.h"
#include "engine/ui/inspection.h"
#include "ui_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PointerTest = UiTest;

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  Show("{a: {Rect: {}, Button: {}}, b: {Rect: {at: [200, 0]}, Button: {}}}");
  Listen("a");
  Listen("b");
  // Neither button saw both ends of this touch: a lost the release and b never had the press.
  Press({0, 0});
  Move({200, 0});
  Release({200, 0});
  EXPECT_THAT(heard, IsEmpty());

  // The very edge still counts while the button is sunk.
  Tap(Vec2{49, 49});
  EXPECT_THAT(heard, ElementsAre("a"));
}

TEST_F(PointerTest, WhatLiesOverAButtonDecidesWhetherATapReachesIt) {
  // The second value tells whether the tap arrives. Pictures and texts let it through and a Cover
  // stops it, unless the cover is inactive, has no size, sits in a group that does not block, or
  // lies on a canvas of lower order. A button that is off still stops the tap, a slider that is
  // off does not. In the last case the mask ends at x = 250, so the wide cover behind it does not
  // reach the button.
  const std::pair<const char*, bool> kCases[] = {
      {"{Image: {}, Text: {text: decoration}}", true},
      {"{Cover: {}}", false},
      {"{Cover: {}, active: false}", true},
      {"{Cover: {}, scale: 0}", true},
      {"{Cover: {}, CanvasGroup: {blocksTaps: false}}", true},
      {"{Cover: {}, Canvas: {order: -1}}", true},
      {"{Button: {interactable: false}}", false},
      {"{Slider: {interactable: false}}", true},
      {"{Rect: {at: [300, 0]}, Mask: {}, children: {wide: {Rect: {size: 900}, Cover: {}}}}", true},
  };
  for (const auto& [over, reached] : kCases) {
    SCOPED_TRACE(over);
    Show(std::string("{button: {Rect: {}, Button: {}}, over: ") + over + "}");
    Listen("button");
    // `heard` outlives each round of the loop, so a click from an earlier case would spoil the
    // count.
    heard.clear();
    EXPECT_EQ(ReachableControls().size(), reached ? 1U : 0U);
    Tap("button");
    EXPECT_EQ(heard.size(), reached ? 1U : 0U);
    // The case's canvas goes before the next one is built, so its button and cover play no part in
    // the next round.
    DestroyImmediate(canvas);
  }
}

TEST_F(PointerTest, AButtonThatIsOffRefusesATapThatBeginsAndEndsOnIt) {
  Show(R"({off: {Rect: {}, Button: {interactable: false}}, on: {Rect: {at: [200, 0]}, Button: {}},
           group: {Rect: {at: [400, 0]}, CanvasGroup: {interactable: false},
                   children: {inner: {Button: {interactable: false}}}}})");
  for (const char* path : {"off", "on", "group/inner"}) {
    Button& button = The<Button>(path);
    button.onRefused.Subscribe(button, [this, path] { heard.push_back(std::string("refused ") + path); });
  }
  Listen("off");
  // This is the one touch that must report a refusal. The tap on `on` is a real click, and a
  // button inside a disarmed group stays silent.
  Tap("off");
  Tap("on");
  Tap("group/inner");
  // Leaving the button gives up the refusal, even though the finger is lifted over it again. The
  // touch after this one ends on the neighbour and is no refusal either.
  Press({0, 0});
  Move({200, 0});
  Release({0, 0});
  Press({0, 0});
  Release({200, 0});
  EXPECT_THAT(heard, ElementsAre("refused off"));
}

TEST_F(PointerTest, ControlsOffTheScreenOrInADisarmedGroupTakeNoTap) {
  // `away` is centred at 540 + 700 = 1240, beyond the canvas width of 1080, so no part of it is on
  // the screen.
  Show(R"({away: {Rect: {at: [700, 0]}, Button: {}},
           group: {CanvasGroup: {interactable: false}, children: {inner: {Rect: {}, Button: {}}}}})");
  Listen("away");
  Listen("group/inner");
  Tap("away");
  Tap("group/inner");
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(ReachableControls(), IsEmpty());
}

TEST_F(PointerTest, TheWorldHasOnlyTouchesThatBeganBesideTheControls) {
  Show("{panel: {Rect: {}, Cover: {}}}");
  Press({0, 0});
  Move({400, 0});
  // Where a touch began decides for its whole life: this one started on the panel and stays with
  // the UI out in the open. The next one starts beside the panel and stays with the world even
  // when it moves over it.
  EXPECT_TRUE(UiHasFinger());
  Release({400, 0});
  Press({400, 0});
  Move({0, 0});
  EXPECT_FALSE(UiHasFinger());
}

TEST_F(PointerTest, BindingsRunInOrderAndBeforeListeners) {
  Show(R"yaml({lamp: {}, button: {Rect: {}, Cover: {},
      Button: {onClick: ["../lamp:Object.SetActive(true)", "../lamp:Object.SetActive(false)"]}}})yaml");
  Button& button = The<Button>("button");
  // The lamp is lit at first, so a listener called before the bindings, or bindings run in
  // reverse, would note "lit". The name given as the last argument shows up in the list of calls
  // as "Button.Check"; a subscriber without one is listed as "listener".
  button.onClick.Subscribe(
      button, [&] { heard.push_back(At("lamp").IsActive() ? "lit" : "dark"); }, "Check");
  Listen("button");
  Tap("button");
  EXPECT_THAT(heard, ElementsAre("dark", "button"));
  EXPECT_THAT(ReachableControls().at(0).calls,
              ElementsAre("Object.SetActive", "Object.SetActive", "Button.Check", "Button.listener"));
}

TEST_F(PointerTest, AButtonSwitchedOffAndOnDuringAPressCompletesIt) {
  Show("{button: {Rect: {}, Button: {}}}");
  Listen("button");
  // `heard` is not cleared between the rounds. The first round adds the one click, and the second,
  // where the button stays off, must add none.
  for (const bool backOn : {true, false}) {
    Press({0, 0});
    At("button").SetActive(false);
    Step(2);
    At("button").SetActive(backOn);
    Release({0, 0});
    EXPECT_THAT(heard, ElementsAre("button"));
  }
}

TEST_F(PointerTest, APressAreaKeepsItsDragEveryFrameEvenWhileTimeStandsStill) {
  Show("{pad: {Rect: {}, PressArea: {}}}");
  Time::scale = 0;
  PressArea& pad = The<PressArea>("pad");
  pad.onPress.Subscribe(pad, [&] { heard.push_back("press"); });
  pad.onDrag.Subscribe(pad, [&] { heard.push_back("drag"); });
  pad.onRelease.Subscribe(pad, [&] { heard.push_back("release"); });
  Press({0, 0});
  // The finger moves once and then rests for a frame, yet both frames bring a drag, although it is
  // outside the pad and the time scale is 0.
  Move({400, 0}, 2);
  Release({400, 0});
  EXPECT_THAT(heard, ElementsAre("press", "drag", "drag", "release"));
}

TEST_F(PointerTest, NoControlTakesATapNorTheBackKeyWhileTheSceneChanges) {
  Content::AddFile("scenes/Elsewhere", "children: {}");
  Show("{button: {Rect: {}, Button: {}, BackKey: {}}}");
  // The canvas has to outlive the change of scene, or there would be no button left to try
  // afterwards.
  canvas->KeepAcrossScenes();
  Listen("button");
  // A load started on hold does not count as a change yet, so the button still works while it
  // waits.
  const SceneLoad held = Scenes::LoadAsync("Elsewhere", true);
  Step();
  EXPECT_FALSE(Scenes::IsChanging());
  Tap("button");
  EXPECT_THAT(heard, ElementsAre("button"));

  Press({0, 0});
  // The change begins between press and release, so a touch that started properly must not turn
  // into a click. The back key is refused in the same way.
  const SceneLoad load = Scenes::LoadAsync("Elsewhere");
  EXPECT_TRUE(Scenes::IsChanging());
  Release({0, 0});
  EXPECT_THAT(ReachableControls(), IsEmpty());
  Input::PressKey("back");
  Step();
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(Scenes::Name(), "Elsewhere");
  EXPECT_FALSE(Scenes::IsChanging());
  EXPECT_THAT(heard, ElementsAre("button"));

  Tap("button");
  Input::PressKey("back");
  Step();
  // One click came before the change; the tap and the back key add one each once it is over.
  EXPECT_THAT(heard, ElementsAre("button", "button", "button"));
}

}  // namespace
}  // namespace ember
