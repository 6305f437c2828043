/*
 * Turns a shortage into a short-lived refusal. A refused tap leads through `RefuseShownPrice` to
 * `Refuse`, which drops what is not lacking, stamps `refusedAt_` and shows the worded note. That
 * one time stamp drives everything after it: `Influence` derives the shake and the tint from its
 * age, `IsRefusing` tests it, and `OnFrame` hides the note once it is too old. A value of -1 means
 * that nothing is being refused.
 */
#include "menu/short_of_funds.h"

#include <charconv>
#include <cmath>

#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/pressable.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/layout/ui_frame.h"
#include "engine/ui/text.h"
#include "menu/wallet.h"

namespace ember {
namespace {

constexpr float kShakeSeconds = 0.45F;
// The whole refusal lasts this long: the shake fills its first 0.45 seconds, and the red fades
// over its last 0.3.
constexpr float kNoteSeconds = 2.2F;
constexpr float kFadeSeconds = 0.3F;
constexpr float kShakePixels = 14;
constexpr float kNoteGap = 8;
constexpr float kNoteMargin = 48;
// Over the 0.45 seconds of the shake this makes about eight full swings.
constexpr float kShakesPerSecond = 18;
constexpr Color kRefusedTint{1, 0.42F, 0.42F, 1};

struct CounterName {
  std::string_view counter, one, many;
};

// Gems are kept by kind, under "gem" and the kind's number.
constexpr CounterName kNames[] = {
    {Wallet::kCoinsKey, "coin", "coins"},
    {Wallet::kDiamondsKey, "diamond", "diamonds"},
    {Wallet::kCrystalsKey, "crystal", "crystals"},
    {Wallet::kDroneCardsKey, "drone card", "drone cards"},
    {Wallet::kShieldCardKey, "shield card", "shield cards"},
    {"gem", "gem", "gems"},
};

// Any key that starts with "gem", such as "gem7", finds the shared gem entry; the others must
// match exactly. Null for a counter without a name.
const CounterName* NameOf(std::string_view counter) {
  for (const CounterName& name : kNames) {
    if (counter == name.counter || (name.counter == "gem" && counter.starts_with("gem"))) return &name;
  }
  return nullptr;
}

/// The digits of a price as shown, "1.250" or "+3 x"; 0 for none.
int ShownAmount(const std::string& text) {
  std::string digits = text;
  // Drops the dots that group thousands, and also any sign, so the amount is never negative.
  std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
  int amount = 0;
  // With no digits, or a number too large for an int, `from_chars` leaves the amount at 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), amount);
  return amount;
}

}  // namespace

REGISTER_COMPONENT(ShortOfFunds);

void ShortOfFunds::Describe(Schema<ShortOfFunds>& schema) {
  schema.Field("counter", &ShortOfFunds::counter)
      .Field("price", &ShortOfFunds::price)
      .Required("note", &ShortOfFunds::note)
      .Field("under", &ShortOfFunds::under)
      .Action("RefuseShownPrice", &ShortOfFunds::RefuseShownPrice);
}

void ShortOfFunds::OnCreate() {
  // The button is tied only if `counter` is already set at this point. Where code gives the price,
  // it stays empty and that code must call `Refuse` itself.
  if (Pressable* const button = object().TryGet<Pressable>(); button && !counter.empty()) {
    button->onRefused.Subscribe(
        *this, [this] { RefuseShownPrice(); }, "RefuseShownPrice");
  }
}

void ShortOfFunds::RefuseShownPrice() {
  if (counter.empty() || !price) return;
  // A price of "1.250" against a balance of 1000 leaves 250 missing. Zero or less means that it
  // can be paid, and then there is neither sound nor note.
  const int missing = ShownAmount(price->text) - Prefs::GetInt(counter);
  if (missing > 0) FXSound::disButtonSoundClick();
  Refuse(counter, missing);
}

void ShortOfFunds::Refuse(std::string_view what, int missing) { Refuse(Missing{{std::string(what), missing}}); }

void ShortOfFunds::Refuse(const Missing& missing) {
  Missing lacking = missing;
  // Surplus entries would otherwise be worded as needs: 50 coins too many and 25 diamonds too few
  // must give only "Need 25 more diamonds".
  std::erase_if(lacking, [](const auto& shortfall) { return shortfall.second <= 0; });
  if (lacking.empty()) return;
  // Stamped before the note is placed, so the shake and tint play even where no canvas is found. A
  // further refusal starts the time anew.
  refusedAt_ = Time::realNow;
  ShowNote(Line(lacking));
}

void ShortOfFunds::ShowNote(const std::string& words) {
  const Canvas* const canvas = object().InParents<Canvas>();
  if (!canvas) return;
  // Made once and then reused; later refusals only switch it on and change its words.
  if (!shown_) shown_ = Instantiate(*note, {.parent = &canvas->object()});
  shown_->SetActive(true);
  Text* const text = shown_->TryGet<Text>() ? &shown_->Get<Text>() : shown_->InChildren<Text>();
  if (text) text->text = words;

  // Across, centred on the price but kept a margin inside the canvas. Its top hangs just under the card, or under the
  // price when there is no card, and is not moved to keep the line on the canvas: screens keep that band free.
  const float middle = UiFrame::Of(object()).Bounds().Centre().x;
  const float top = UiFrame::Of(under ? *under : object()).Bounds().min.y - kNoteGap;
  const float half = UiFrame::Of(*shown_).Bounds().Size().x / 2 + kNoteMargin;
  // A note 400 wide has a `half` of 248, so on a canvas 1000 wide its middle stays between 248 and
  // 752. The inner `max` keeps the upper bound from falling below the lower one, which
  // `std::clamp` does not allow, when the note is too wide for the canvas.
  const float x = std::clamp(middle, half, std::max(half, CanvasSize().x - half));
  Rect& rect = shown_->Get<Rect>();
  rect.pivot = {0.5F, 1};
  rect.MoveToScreen(CanvasToScreen({x, top}));
}

void ShortOfFunds::HideNote() {
  // Also ends the shake and the tint, which depend on this value.
  refusedAt_ = -1;
  if (shown_) shown_->SetActive(false);
}

std::string ShortOfFunds::Line(std::string_view what, int missing) {
  return Line(Missing{{std::string(what), missing}});
}

std::string ShortOfFunds::Line(const Missing& missing) {
  std::string line = "Need";
  std::string_view joint = " ";
  for (const auto& [what, amount] : missing) {
    const CounterName* const name = NameOf(what);
    // An amount of 1 takes the singular, and a counter that `NameOf` does not know gets no noun.
    const std::string_view noun = !name ? "" : amount == 1 ? name->one : name->many;
    line += std::string(joint) + Wallet::FormatAmount(amount) + " more " + std::string(noun);
    joint = " and ";
  }
  return line;
}

bool ShortOfFunds::IsRefusing() const { return refusedAt_ >= 0 && Time::realNow - refusedAt_ < kNoteSeconds; }

void ShortOfFunds::OnFrame() {
  // Uses the exact opposite of the limit in `IsRefusing`, so the note goes in the first frame that
  // no longer counts as refusing.
  if (refusedAt_ >= 0 && Time::realNow - refusedAt_ >= kNoteSeconds) HideNote();
}

// The line belongs to the canvas, and would stay when the screen that refused goes.
void ShortOfFunds::OnDisable() { HideNote(); }

// Shakes at first, and stays red while the line shows.
void ShortOfFunds::Influence(WidgetState& state) {
  if (!IsRefusing()) return;
  const auto since = static_cast<float>(Time::realNow - refusedAt_);
  // Falls evenly from 1 to 0: after 0.225 seconds it is 0.5, and the swing reaches at most 7
  // pixels.
  const float shake = std::max(0.0F, 1 - since / kShakeSeconds);
  const float offset = kShakePixels * shake * std::sin(since * kShakesPerSecond * 2 * std::numbers::pi_v<float>);
  state.displacement = state.displacement * Affine{.origin = {offset, 0}};
  // Stays at 1 until 1.9 seconds have passed, is about 0.5 at 2.05 and reaches 0 as the refusal
  // ends.
  const float red = Clamp01((kNoteSeconds - since) / kFadeSeconds);
  state.tint = state.tint * Lerp(Color{}, kRefusedTint, red);
}

}  // namespace ember
