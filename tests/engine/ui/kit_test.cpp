/*
 * Puts the kit's ready-made parts together on one gallery screen and runs the layout audit on it
 * in three states: plain, with a popup, and with an open dropdown. A single test walks through the
 * states in order on the same canvas, so each state starts from what the last one left. Each audit
 * can also save a picture for a person to look at.
 */
#include <cstdlib>

#include "engine/render/frame.h"
#include "engine/ui/inspection.h"
#include "ui_test.h"

namespace ember {
namespace {

using KitTest = UiTest;

// Show appends this text to "children: ", so it must begin with a line break and stay indented to
// nest below that key. The raw string needs its own delimiter because the popup's onClose binding
// contains a bracket followed by a quote, which would end a plain raw string. Amounts such as
// "12,000" are quoted because a bare comma would split the entry inside braces. Each tab's group
// is "..", the parent that carries the ToggleGroup. The popup starts inactive, and its onClose
// binding is what switches it off again.
constexpr const char* kGallery = R"yaml(
  screen:
    base: ui/screen
    children:
      back: {base: ui/back_button}
      coins: {base: ui/currency_chip, with: {text: "128,450"}, Rect: {anchor: top, at: [-60, -96]}, children: {plus: {active: true}}}
      diamonds: {base: ui/currency_chip, with: {text: "320", icon: icons/diamond}, Rect: {anchor: top, at: [300, -96]}}
      parts:
        Rect: {anchor: fill, margin: [48, 168, 48, 24]}
        Layout: {kind: column, spacing: 24}
        children:
          title: {base: ui/title, with: {text: HANGAR}}
          tabs:
            Rect: {fit: both}
            Layout: {spacing: 12}
            ToggleGroup: {}
            children:
              ships: {base: ui/tab, with: {text: SHIPS}, Toggle: {group: .., isOn: true}}
              drones: {base: ui/tab, with: {text: DRONES}, Toggle: {group: ..}, children: {badge: {base: ui/badge}}}
              shields: {base: ui/tab, with: {text: SHIELDS}, Toggle: {group: ..}}
          panel:
            base: ui/panel
            Rect: {fit: height}
            Layout: {kind: column, spacing: 12, padding: 36}
            children:
              heading: {base: ui/heading, with: {text: Today's rewards}}
              tiles:
                Rect: {fit: both}
                Layout: {spacing: 12}
                children:
                  tile: {base: ui/reward_tile, repeat: [{icon: icons/coin, amount: "12,000"}, {icon: icons/diamond, amount: "25"},
                                                        {icon: icons/energy, amount: "5"}, {icon: icons/drone_card, amount: x3}]}
              divider: {base: ui/divider}
              bar: {base: ui/bar, with: {value: 0.6}}
              caption: {base: ui/caption, with: {text: Next reward in 04:12:30}}
          fields:
            Rect: {fit: both}
            Layout: {spacing: 24}
            children:
              name: {base: ui/text_field, with: {placeholder: Your name}, Rect: {size: [480, 108]}}
              pick: {base: ui/dropdown, Dropdown: {options: [Normal, Hard, Insane], value: 1}}
          settings:
            Rect: {fit: both}
            Layout: {spacing: 24}
            children:
              music: {base: ui/switch, Toggle: {isOn: true}}
              sound: {base: ui/switch}
              volume: {base: ui/slider}
          small:
            Rect: {fit: both}
            Layout: {spacing: 24}
            children:
              settings: {base: ui/icon_button, children: {badge: {base: ui/badge, with: {text: "12"}}}}
              price: {base: ui/price_tag, with: {text: "2,500"}}
              ring: {Rect: {size: 96}, Image: {picture: ui/ring, color: "#4fdcff", fill: 0.7, fillFrom: clockwise}}
              quit: {base: ui/danger_button, with: {text: GIVE UP}}
          buttons:
            Rect: {fit: both}
            Layout: {kind: grid, columns: 2, spacing: 24}
            children:
              later: {base: ui/secondary_button, with: {text: LATER}}
              claim: {base: ui/confirm_button, with: {text: CLAIM}, Button: {interactable: false}}
              buy: {base: ui/price_button, with: {text: "5,000"}}
              video: {base: ui/video_button}
          play: {base: ui/primary_button, with: {text: ADVENTURE}}
      popup:
        base: ui/popup
        active: false
        with: {title: OUT OF ENERGY, size: [936, 600], onClose: "$popup:Object.SetActive(false)"}
        children:
          window:
            children:
              body:
                base: ui/body
                with: {text: "Energy returns by itself, one point every <color=#ffd45a><b>five minutes</b></color>."}
                Rect: {at: [0, 72]}
                Text: {markup: true}
              refill: {base: ui/primary_button, with: {text: REFILL}, Rect: {anchor: bottom, at: [0, 144]}}
)yaml";

/// To look at the kit, name a folder in GALLERY_FOLDER.
void ExpectFlawless(const std::string& name) {
  // A failed expectation does not stop the test, so the picture of a flawed screen is still saved.
  EXPECT_THAT(AuditScreen(), testing::IsEmpty()) << name;
  // The inner brackets build a std::string first; without them two character pointers would be
  // added, which does not compile. With the variable unset no frame is captured here.
  if (const char* folder = std::getenv("GALLERY_FOLDER")) CaptureFrame().SavePng(folder + ("/" + name + ".png"));
}

TEST_F(KitTest, TheGalleryPassesTheAudit) {
  Show(kGallery);
  // The tap gives the field its focus, without which the typed text would be ignored. The first
  // audit thus sees a filled field in place of the placeholder.
  Tap("screen/parts/fields/name");
  Input::Type("Vega");
  Step();
  ExpectFlawless("parts");
  At("screen/popup").SetActive(true);
  // The popup is audited 0.3 seconds after it is switched on, not in its first frame.
  RunFor(0.3F);
  ExpectFlawless("popup");
  // The two are the popup's close button and its refill button. Every control of the screen behind
  // must be out of reach while the popup is open.
  EXPECT_EQ(ReachableControls().size(), 2U);
  // This goes through the popup's own close button and so tests the onClose binding as well. It
  // must come before the next tap, since the open popup would keep that from the dropdown.
  Tap("screen/popup/window/close");
  EXPECT_FALSE(At("screen/popup").IsActive());
  Tap("screen/parts/fields/pick");
  // Ten frames pass with the list open, so the last audit judges the list together with the parts
  // it lies over.
  Step(10);
  ExpectFlawless("dropdown");
}

}  // namespace
}  // namespace ember
