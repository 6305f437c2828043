/*
 * Drives toggles, a slider, a dropdown and a text field by finger, keys and direct calls, and
 * checks what each reports and shows. Every test builds its controls from YAML with Show,
 * subscribes listeners that write down each notice in order, then acts and compares the whole
 * list. Comparing whole lists matters, since a notice too many fails as surely as a missing one.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/inspection.h"
#include "ui_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using ControlsTest = UiTest;

TEST_F(ControlsTest, TogglesOfAGroupExcludeEachOtherAndNotifyOnlyOnAChange) {
  Show(R"({tabs: {ToggleGroup: {}, Layout: {}, children: {
      a: {base: ui/tab, Toggle: {group: .., isOn: true}}, b: {base: ui/tab, Toggle: {group: ..}}}}})");
  for (const std::string name : {"a", "b"}) {
    Toggle& toggle = The<Toggle>("tabs/" + name);
    toggle.onChange.Subscribe(toggle, [this, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
  }
  EXPECT_TRUE(At("tabs/a/lit").IsActive());
  // Toggle a is on from the start, so neither this call nor the tap on it may notify. A tap on the
  // lit member of a group does not switch it off either; only the tap on b changes anything, and a
  // reports before b.
  The<Toggle>("tabs/a").SetOn(true);
  Tap("tabs/a");
  Tap("tabs/b");
  EXPECT_THAT(heard, ElementsAre("a-", "b+"));
  EXPECT_FALSE(At("tabs/a/lit").IsActive());
  EXPECT_TRUE(At("tabs/b/lit").IsActive());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsEnds) {
  Show("{slider: {Rect: {size: [400, 100]}, Slider: {minValue: 10, maxValue: 20, value: 10, wholeNumbers: true}}}");
  Slider& slider = The<Slider>("slider");
  std::vector<float> values;
  slider.onChange.Subscribe(slider, [&](float value) { values.push_back(value); });
  // The slider is 400 wide, so -75 lies 125 from its left end: 10 + 10 * 125 / 400 = 13.125, which
  // whole numbers turn into 13.
  Press({-75, 0});
  Move({500, 300}, 3);
  Release({500, 300});
  // The drag past the right end has already stopped at 20, and 99 is held to 20 as well, so this
  // sets no new value and sends no notice.
  slider.SetValue(99);
  EXPECT_THAT(values, ElementsAre(13, 20));
}

TEST_F(ControlsTest, ADropdownListsItsOptionsOnTopAndOnTheScreen) {
  Show(R"({pick: {base: ui/dropdown, Rect: {anchor: bottom, at: [0, 100]}, Dropdown: {options: [One, Two, Three]}},
           later: {Rect: {anchor: bottom, at: [0, 300], size: [900, 200]}, Button: {}}})");
  Listen("later");
  Dropdown& pick = The<Dropdown>("pick");
  pick.onChange.Subscribe(pick, [&](int index) { heard.push_back(std::to_string(index)); });
  // Index 0 is already chosen, so no "0" may show up in `heard`.
  pick.SetValue(0);
  Tap("pick");
  // The first "One" is the caption of the closed control, the other three are the rows of its open
  // list.
  EXPECT_THAT(VisibleTexts(), ElementsAre("One", "One", "Two", "Three"));
  Tap("pick/list/view/rows/option2");
  EXPECT_THAT(VisibleTexts(), ElementsAre("Three"));

  Tap("pick");
  // This point is (940, 300) on the canvas, inside the button `later`. The open list takes the tap
  // just to close itself: the choice stays and `later` hears nothing.
  Tap(Vec2{400, -660});
  EXPECT_THAT(VisibleTexts(), ElementsAre("Three"));
  EXPECT_THAT(heard, ElementsAre("2"));
}

TEST_F(ControlsTest, ATextFieldCountsCharactersNotBytes) {
  Show("{name: {base: ui/text_field, with: {placeholder: Name}, TextField: {limit: 3}}}");
  TextField& field = The<TextField>("name");
  field.onChange.Subscribe(field, [&](const std::string& text) { heard.push_back(text); });
  field.onEndEdit.Subscribe(field, [&](const std::string& text) { heard.push_back("end " + text); });
  const auto type = [&](std::string_view text) {
    Input::Type(text);
    Step();
  };
  // Without a tap on it first, the field has no focus and ignores the keys, so the placeholder
  // still shows.
  type("unheard");
  EXPECT_THAT(VisibleTexts(), ElementsAre("Name"));

  Tap("name");
  // The line break is dropped and the limit of 3 cuts off z. What remains, "őa∞", is 3 characters
  // but 6 bytes in UTF-8, so a limit in bytes would cut it short.
  type("ő\na∞z");
  type("full");
  Input::PressKey("backspace");
  Step();
  // The backspace took the whole three-byte ∞, so this text equals the current one and is not
  // reported again.
  field.SetValue("őa");
  // A tap elsewhere ends the edit, which sends the closing notice once; the x typed afterwards
  // reaches no field.
  Tap(Vec2{0, 600});
  type("x");
  EXPECT_THAT(heard, ElementsAre("őa∞", "őa", "end őa"));
  EXPECT_THAT(VisibleTexts(), ElementsAre("őa"));
}

}  // namespace
}  // namespace ember
