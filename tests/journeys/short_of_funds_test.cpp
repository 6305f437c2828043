/*
 * Checks the line that answers a tap on something the player can't afford: its wording, that
 * nothing is bought, that it goes away, and where it lies on the screen. The journeys set the
 * player's goods, open a screen, tap the refused button and look half a second later, while the
 * line is up. For its place, UnderTheNote walks the placed widgets and lists whatever the line
 * would cover, so an empty list means a clear spot. The last two tests are cases where the line
 * must not appear at all.
 */
#include "menu/short_of_funds.h"

#include <span>

#include "engine/scene/find.h"
#include "engine/ui/controls/pressable.h"
#include "engine/ui/image/picture_borders.h"
#include "support/drawn_widgets.h"
#include "support/economy_journey.h"

namespace ember {
namespace {

using ShortOfFundsJourney = EconomyJourney;
using testing::IsEmpty;

// Covers the grouping of thousands with a dot, the singular for one, the shared word for different
// gems, and two shortages joined by "and".
TEST(ShortOfFunds, TheLineNamesWhatIsMissingInTheGamesOwnWords) {
  EXPECT_EQ(ShortOfFunds::Line("Coins", 12500), "Need 12.500 more coins");
  EXPECT_EQ(ShortOfFunds::Line("diamond", 1), "Need 1 more diamond");
  EXPECT_EQ(ShortOfFunds::Line("gem3", 2), "Need 2 more gems");
  EXPECT_EQ(ShortOfFunds::Line("shieldCard", 4), "Need 4 more shield cards");
  EXPECT_EQ(ShortOfFunds::Line({{"diamond", 25}, {"gem2", 3}}), "Need 25 more diamonds and 3 more gems");
}

TEST_F(ShortOfFundsJourney, ATapOnWhatThePlayerCannotAffordSaysWhatIsMissingAndBuysNothing) {
  struct Case {
    const char* screen;
    const char* button;
    // Passed on to TapButton. It is true for the shop's and the skills' own buttons, and false for
    // the garage's separate refuse buttons.
    bool switchedOff;
    const char* line;
  };
  // The missing amount is the price less what is owned: 5 diamonds and 7 missing make 12, and 1200
  // coins and 2800 missing make 4000.
  const Case cases[] = {
      {"SHOP", "pack3/buy", true, "Need 7 more diamonds"},
      {"SKILLS", "spin", true, "Need 2.800 more coins"},
      {"GARAGE", "steps/power/refuse", false, "Need 60 more coins"},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.button);
    Reopen();
    Own({{"diamond", 5}, {"Coins", 1200}});
    if (std::string_view(tried.screen) == "GARAGE") Own({{"Coins", 40}});
    Launch();
    Open(tried.screen);
    const Goods before = Inventory();
    ASSERT_TRUE(game->TapButton(tried.button, 3, tried.switchedOff)) << Situation();
    game->Run(0.5F);
    EXPECT_TRUE(Driver::Shows(tried.line)) << Situation();
    EXPECT_THAT(AuditScreen(), IsEmpty());
    EXPECT_THAT(GainSince(before), IsEmpty());
    // Together with the half second above, this gives the line three seconds to disappear.
    game->Run(2.5F);
    EXPECT_FALSE(Driver::Shows(tried.line));
  }
}

/// Whether a placed widget is a picture that hides the whole canvas behind it, as a screen's backdrop does.
bool HidesAllBehind(const PlacedWidget& placed) {
  const Box canvas{{0, 0}, CanvasSize()};
  const Box shown = Intersection(placed.state.frame.Bounds(), placed.state.clip);
  // Judges by the tint's alpha alone, so a picture with transparent pixels of its own still counts
  // as hiding what is behind it.
  return dynamic_cast<const Image*>(placed.widget) && placed.state.tint.a > 0.99F && shown.min.x <= 0 &&
         shown.min.y <= 0 && shown.max.x >= canvas.max.x && shown.max.y >= canvas.max.y;
}

/// What the shown line lies on: other texts and buttons, and the edges of framed pictures (cards, panels, buttons)
/// that it neither lies well inside nor wholly outside of. Also whatever of it leaves the canvas.
std::vector<std::string> UnderTheNote(const Object& note) {
  // How far in from a frame's edge its rim is drawn.
  constexpr float kRim = 16;
  const Box line = UiFrame::Of(note).Bounds();
  // An overlap must exceed half a unit in both directions, so neighbours that merely touch or
  // differ by rounding don't count.
  const auto meets = [&](const Box& box) {
    const Vec2 shared = Intersection(line, box).Size();
    return shared.x > 0.5F && shared.y > 0.5F;
  };
  std::vector<std::string> found;
  if (!HasArea(Intersection(line, {{0, 0}, CanvasSize()})) || line.min.x < 0 || line.min.y < 0 ||
      line.max.x > CanvasSize().x || line.max.y > CanvasSize().y) {
    found.push_back("off the canvas");
  }
  const std::vector<PlacedWidget> widgets = PlaceWidgets();
  // Widgets come in drawing order, back to front. The search starts at the last full backdrop
  // before the note, because whatever was drawn earlier can't be seen, and it stops at the note so
  // that a later picture isn't taken for its backdrop.
  auto shown = widgets.begin();
  for (auto each = widgets.begin(); each != widgets.end() && !each->widget->object().IsWithin(note); ++each) {
    if (HidesAllBehind(*each)) shown = each;
  }
  for (const PlacedWidget& placed : std::span(shown, widgets.end())) {
    const Object& object = placed.widget->object();
    if (object.IsWithin(note)) continue;
    const Box box = Intersection(placed.state.frame.Bounds(), placed.state.clip);
    // Text is measured by its ink rather than its frame, so the line may lie over the empty part
    // of a text box.
    if (dynamic_cast<const Text*>(placed.widget) && IsDrawn(placed) && meets(InkOf(placed))) {
      found.push_back("text " + object.Path());
    } else if (dynamic_cast<const Pressable*>(placed.widget) && placed.state.tint.a > 0 && meets(box)) {
      found.push_back("button " + object.Path());
    } else if (const auto* image = dynamic_cast<const Image*>(placed.widget);
               image && IsDrawn(placed) && BorderOf(image->picture.Name()) && meets(box)) {
      // A line from x = 100 to 300 lies well inside a frame from 84 to 316, but a frame that
      // starts at 90 would draw its rim too close and is reported.
      const bool inside = box.min.x + kRim <= line.min.x && box.min.y + kRim <= line.min.y &&
                          box.max.x - kRim >= line.max.x && box.max.y - kRim >= line.max.y;
      if (!inside) found.push_back("frame edge " + object.Path());
    }
  }
  return found;
}

/// Every kind of refusal, on the shapes of screen from the widest to the tallest.
struct Refusal {
  const char* name;
  Goods goods;
  // Tapped in this order from the home screen to reach the refused button.
  std::vector<const char*> taps;
  const char* refused;
  bool switchedOff;
};

TEST_F(ShortOfFundsJourney, TheLineCoversNothingAndKeepsItsPlaceBesideThePrice) {
  const Refusal refusals[] = {
      {"power step", {{"Coins", 40}}, {"GARAGE"}, "steps/power/refuse", false},
      {"fire step", {{"Coins", 140}}, {"GARAGE"}, "steps/fire/refuse", false},
      {"ship", {}, {"GARAGE", "card1"}, "offer/refuse", false},
      {"drone", {}, {"GARAGE", "tabs/Drones"}, "offer/refuse", false},
      {"drone level",
       {{"Pip isBuy", 1}, {"Pip droneLevel", 5}, {"Coins", 40}},
       {"GARAGE", "tabs/Drones"},
       "steps/power/refuse",
       false},
      {"skin", {}, {"GARAGE", "stage/skins", "card1"}, "offer/refuse", false},
      {"coin pack", {{"diamond", 5}}, {"SHOP"}, "pack6/buy", true},
      {"loot box", {{"diamond", 5}}, {"SHOP", "tabs/lootBoxes"}, "gold/buy", true},
      {"skill spin", {{"Coins", 1200}}, {"SKILLS"}, "spin", true},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    std::vector<Vec2> offsets;
    for (const int height : {960, 1260}) {
      SCOPED_TRACE(height);
      // Set before Reopen, so that the game comes up anew at this height.
      options.height = height;
      Reopen();
      Own(refusal.goods);
      Launch();
      for (const char* tap : refusal.taps) Tap(tap);
      ASSERT_TRUE(game->TapButton(refusal.refused, 3, refusal.switchedOff)) << Situation();
      game->Run(0.5F);
      // Several buttons on a screen can carry a ShortOfFunds; the one wanted is the one whose note
      // is showing.
      const ShortOfFunds* answer = nullptr;
      for (const Ref<ShortOfFunds>& each : FindAllOfType<ShortOfFunds>()) {
        if (each->ShownNote()) answer = each.get();
      }
      ASSERT_TRUE(answer) << Situation();
      EXPECT_THAT(UnderTheNote(*answer->ShownNote()), IsEmpty());
      // The note's corner relative to its button's. A button at y = 700 with its note at 650 gives
      // -50, and on the taller screen the result must be the same although both may have moved.
      offsets.push_back(UiFrame::Of(*answer->ShownNote()).Bounds().min - UiFrame::Of(answer->object()).Bounds().min);
    }
    // Both entries exist here, because a failed ASSERT above leaves the whole test.
    EXPECT_NEAR(offsets[0].x, offsets[1].x, 0.5F);
    EXPECT_NEAR(offsets[0].y, offsets[1].y, 0.5F);
  }
}

TEST_F(ShortOfFundsJourney, AButtonThatIsOffForAnotherReasonSaysNothing) {
  Own({{"diamond", 50}});
  Launch();
  Open("SHOP");
  ShortOfFunds& refusal = Find("pack3/buy")->Get<ShortOfFunds>();
  // Asked for directly, without a tap. The 50 diamonds cover the pack's price, so nothing is
  // missing and the call must have no effect.
  refusal.RefuseShownPrice();
  game->Run(0.5F);
  EXPECT_FALSE(refusal.IsRefusing());
  EXPECT_FALSE(Driver::Shows("Need")) << Situation();
}

// The hint under the price says why, where the line would lie.
TEST_F(ShortOfFundsJourney, ADroneThatWaitsForTheOneBeforeItSaysOnlyThat) {
  Launch();
  Open("GARAGE");
  Tap("tabs/Drones");
  Tap("card1");
  ASSERT_TRUE(game->TapButton("offer/refuse")) << Situation();
  game->Run(0.5F);
  EXPECT_TRUE(Driver::Shows("Buy Pip first")) << Situation();
  EXPECT_FALSE(Driver::Shows("Need")) << Situation();
}

}  // namespace
}  // namespace ember
