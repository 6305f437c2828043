/*
 * Edits one line of text from the keyboard while the field has the focus, which a single static
 * reference gives to one field at a time. Focus ends any other field's edit before it takes over,
 * OnFrame applies the keys through SetValue, and EndEdit gives the focus up. Show brings the
 * label, caret and placeholder into line after each of these.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"
#include "platform/graphics/font.h"

namespace ember {
namespace {

constexpr double kBlinkSeconds = 0.5;

// Line feeds and tabs fall in these ranges too, which keeps the text on one line.
bool IsControlCharacter(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

// Works on whole code points, since cutting a byte could leave a broken UTF-8 sequence.
std::string WithoutLastCharacter(const std::string& text) {
  std::u32string codes = DecodeUtf8(text);
  if (!codes.empty()) codes.pop_back();
  return EncodeUtf8(codes);
}

}  // namespace

REGISTER_COMPONENT(TextField);

void TextField::Describe(Schema<TextField>& schema) {
  schema.Extends<Pressable>()
      .Field("text", &TextField::text_)
      .Field("limit", &TextField::limit, NonNegative)
      .Required("label", &TextField::label_)
      .Field("placeholder", &TextField::placeholder_)
      .Field("onChange", &TextField::onChange)
      .Field("onEndEdit", &TextField::onEndEdit)
      .Action("SetValue", &TextField::SetValue)
      .Action("Focus", &TextField::Focus);
}

void TextField::EndEditUnless(const Control* pressed) {
  if (focused_ && focused_.get() != pressed) focused_->EndEdit();
}

void TextField::OnFrame() {
  if (!HasFocus()) return;
  if (Input::KeyPressed("backspace")) SetValue(WithoutLastCharacter(text_));
  if (!Input::TypedText().empty()) SetValue(text_ + Input::TypedText());
  // Enter comes last, so characters typed in the same frame are part of the text that onEndEdit
  // reports.
  if (Input::KeyPressed("enter")) EndEdit();
  Show();
}

void TextField::OnDisable() {
  // The focus goes without an onEndEdit.
  if (HasFocus()) focused_ = nullptr;
}

std::vector<std::string> TextField::CallNames() const {
  std::vector<std::string> names = onChange.Names();
  std::ranges::move(onEndEdit.Names(), std::back_inserter(names));
  return names;
}

void TextField::SetValue(const std::string& text) {
  std::u32string codes = DecodeUtf8(text);
  std::erase_if(codes, IsControlCharacter);
  if (limit > 0 && std::ssize(codes) > limit) codes.resize(limit);
  const std::string accepted = EncodeUtf8(codes);
  // Compared after filtering: with a limit of 5, adding a letter to "hello" yields "hello" again
  // and notifies nobody.
  if (accepted == text_) return;
  text_ = accepted;
  touchedAt_ = Time::realNow;
  Show();
  onChange.Announce(*this, accepted);
}

void TextField::Focus() {
  if (!IsLive()) return;
  EndEditUnless(this);
  focused_ = this;
  touchedAt_ = Time::realNow;
  Show();
}

void TextField::EndEdit() {
  if (!HasFocus()) return;
  // Cleared before the announcement, so a listener that calls EndEdit again returns at once, and
  // one that calls Focus keeps the focus.
  focused_ = nullptr;
  Show();
  onEndEdit.Announce(*this, text_);
}

void TextField::Show() {
  label_->text = text_;
  // The caret begins visible after each touch: 0.3 seconds later it shows, at 0.7 it is hidden,
  // and at 1.3 it shows again.
  label_->caret = HasFocus() && std::fmod(Time::realNow - touchedAt_, 2 * kBlinkSeconds) < kBlinkSeconds;
  SetActive(placeholder_, text_.empty() && !HasFocus());
}

}  // namespace ember
