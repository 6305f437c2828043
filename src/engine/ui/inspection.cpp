/*
 * Reports what is readable and tappable by working on a fresh list of placed widgets. ShownTexts
 * gathers the visible texts and TapPoint tries real hit tests through ControlAt; the public
 * functions combine the two into lists or findings. Entries and hit results point into that list,
 * so it must stay alive and unchanged throughout a query.
 */
#include "engine/ui/inspection.h"

#include <fmt/format.h>

#include <optional>
#include <span>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/text/typesetting.h"

namespace ember {
namespace {

constexpr float kSmallestText = 24;
constexpr float kSmallestTarget = 96;
constexpr float kFaintestAlpha = 0.01F;
constexpr float kTolerance = 0.5F;
/// A line is one size high, but its capitals leave this share of it empty above and below.
constexpr float kLeading = 0.15F;
/// Where in a control a tap is tried, along each axis.
constexpr float kProbes[] = {0.5F, 0.25F, 0.75F, 0.06F, 0.94F};

using Widgets = std::vector<PlacedWidget>;

// A text as it appears on the canvas, tied to its element in the widget list.
struct ShownText {
  const PlacedWidget* placed;
  std::string words;
  /// On the canvas.
  Box ink;
  float size;
  bool fits;

  Object& object() const { return placed->widget->object(); }
  Box VisibleInk() const { return Intersection(ink, placed->state.clip); }
  std::string Name() const { return fmt::format("\"{}\" ({})", words, object().Path()); }
};

std::vector<ShownText> ShownTexts(const Widgets& widgets) {
  std::vector<ShownText> shown;
  for (const PlacedWidget& placed : widgets) {
    const auto* text = dynamic_cast<const Text*>(placed.widget);
    if (!text || text->color.a * placed.state.tint.a < kFaintestAlpha) continue;
    const UiFrame& frame = placed.state.frame;
    // A cheap test on the whole frame, made before the text is set.
    if (!HasArea(Intersection(frame.Bounds(), placed.state.clip))) continue;
    const TypeBlock& block = text->SetIn(frame.box.Size());
    // At a size of 40 this trims 6 from the top and the bottom, so that close lines do not count
    // as overlapping.
    const Vec2 leading{0, kLeading * block.size};
    const Box ink = BoundsOf({block.bounds.min + leading, block.bounds.max - leading},
                             frame.toCanvas * Affine{.origin = frame.box.min});
    // The size is scaled to the canvas: 20 in a frame enlarged 1.5 times counts as 30.
    ShownText entry{&placed, text->PlainText(), ink, block.size * glm::length(frame.toCanvas.yAxis), block.fits};
    // The frame may reach into the clip while the words themselves lie outside it, hence this
    // second test.
    if (HasArea(entry.VisibleInk())) shown.push_back(std::move(entry));
  }
  return shown;
}

// The cast is unchecked, so the widget must be a Control; callers make sure through TapPoint or
// its own dynamic_cast.
Box TouchBounds(const PlacedWidget& placed) {
  return BoundsOf(static_cast<const Control*>(placed.widget)->TouchBox(placed.state.frame),
                  placed.state.frame.toCanvas);
}

/// A point at which a tap sets the widget off, as near its middle as is free.
std::optional<Vec2> TapPoint(const Widgets& widgets, const PlacedWidget& placed, bool switchedOff = false) {
  const auto* control = dynamic_cast<const Control*>(placed.widget);
  // The comparison keeps interactable controls by default and the others when switchedOff is set.
  // The placed state must be interactable either way.
  if (!control || !control->AnswersTaps() || control->interactable == switchedOff || !placed.state.interactable) {
    return std::nullopt;
  }
  const Box visible = Intersection(TouchBounds(placed), placed.state.clip);
  if (!HasArea(visible)) return std::nullopt;
  // The centre is tried first, then other points in the same row, then the other rows, 25 in all.
  // A control partly under a panel is thus still found by its free part.
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 point = visible.min + visible.Size() * Vec2{x, y};
      // Compares addresses, which works because ControlAt searches the same list.
      if (ControlAt(widgets, point) == &placed) return point;
    }
  }
  return std::nullopt;
}

std::string LabelOf(const Object& control, const std::vector<ShownText>& texts) {
  std::string label;
  for (const ShownText& text : texts) {
    if (text.object().IsWithin(control)) label += (label.empty() ? "" : " ") + text.words;
  }
  return label;
}

/// Does a panel, a shade or some other control lie over the text's middle?
bool IsCovered(const Widgets& widgets, const ShownText& text) {
  const PlacedWidget* top = ControlAt(widgets, text.VisibleInk().Centre());
  // Later elements lie on top, so the address order tells what is above. A button behind its own
  // label comes earlier and does not cover it.
  return top && top > text.placed && &top->widget->object() != &text.object();
}

bool IsClipped(const ShownText& text) {
  // Whatever the clip takes away counts as lost, except in a direction in which a scroll view
  // above the text can bring it back.
  const Vec2 lost = text.ink.Size() - text.VisibleInk().Size();
  const ScrollView* view = text.object().InParents<ScrollView>();
  return !text.fits || (lost.x > kTolerance && !(view && view->horizontal)) ||
         (lost.y > kTolerance && !(view && view->vertical));
}

void AuditTexts(const Widgets& widgets, std::vector<std::string>& findings) {
  std::vector<ShownText> texts = ShownTexts(widgets);
  // Covered texts go first, or a dialog's words would be reported as overlapping those beneath it.
  std::erase_if(texts, [&](const ShownText& text) { return IsCovered(widgets, text); });
  for (size_t i = 0; i < texts.size(); ++i) {
    const ShownText& text = texts[i];
    if (IsClipped(text)) findings.push_back("clipped text: " + text.Name());
    if (text.size < kSmallestText - kTolerance) {
      findings.push_back(fmt::format("small text: {} is {:.0f} px", text.Name(), text.size));
    }
    // Starting after the current text compares each pair once.
    for (const ShownText& other : std::span(texts).subspan(i + 1)) {
      const Vec2 shared = Intersection(text.VisibleInk(), other.VisibleInk()).Size();
      // Both directions must exceed the tolerance, so texts that merely touch are not reported.
      if (shared.x > kTolerance && shared.y > kTolerance) {
        findings.push_back(fmt::format("overlapping texts: {} and {}", text.Name(), other.Name()));
      }
    }
  }
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  // Kept in a local because the entries of ShownTexts point into it.
  const Widgets widgets = PlaceWidgets();
  std::vector<std::string> words;
  for (ShownText& text : ShownTexts(widgets)) words.push_back(std::move(text.words));
  return words;
}

std::vector<ReachableControl> ReachableControls(bool switchedOff) {
  const Widgets widgets = PlaceWidgets();
  const std::vector<ShownText> texts = ShownTexts(widgets);
  std::vector<ReachableControl> controls;
  for (const PlacedWidget& placed : widgets) {
    const std::optional<Vec2> point = TapPoint(widgets, placed, switchedOff);
    if (!point) continue;
    const auto& control = static_cast<const Control&>(*placed.widget);
    // The tap point becomes a share of the canvas: 480 on a width of 960 gives 0.5.
    controls.push_back({control.object().Path(), std::string(control.Type().name), LabelOf(control.object(), texts),
                        control.CallNames(), *point / CanvasSize(), control.object()});
  }
  return controls;
}

std::vector<std::string> AuditScreen() {
  const Widgets widgets = PlaceWidgets();
  std::vector<std::string> findings;
  AuditTexts(widgets, findings);
  for (const PlacedWidget& placed : widgets) {
    if (!TapPoint(widgets, placed)) continue;
    // Measured without the clip, so a large button that is half scrolled out of view is not called
    // small.
    const Vec2 size = TouchBounds(placed).Size();
    // The tolerance lowers the limit to 95.5, which spares sizes that fall just short through
    // rounding.
    if (std::min(size.x, size.y) < kSmallestTarget - kTolerance) {
      findings.push_back(
          fmt::format("small target: {} is {:.0f} x {:.0f} px", placed.widget->object().Path(), size.x, size.y));
    }
  }
  return findings;
}

}  // namespace ember
