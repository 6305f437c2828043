/*
 * Typesets a string into a block of placed letters and paints it in layers. `Draw` asks for the
 * block at the frame's size and `NaturalSize` for one at full size; both go through `Set`, which
 * typesets again only when an input differs from the kept one. Painting goes run by run, because
 * one painter call takes a single font and colour.
 */
#include "engine/ui/text.h"

#include "engine/content/schema.h"
#include "engine/render/painter.h"
#include "engine/ui/text/typesetting.h"
#include "engine/ui/text/utf8.h"
#include "platform/graphics/font.h"

namespace ember {
namespace {

/// In sizes, from the pen.
constexpr Box kCaret{{0.04F, -0.16F}, {0.11F, 0.82F}};

Font& FontOf(const Letter& letter) { return letter.bold ? Font::Bold() : Font::Regular(); }

// A `next` of 0 means that no letter follows, so no kerning is added.
float WidthOf(const Letter& letter, char32_t next) {
  Font& font = FontOf(letter);
  return font.Advance(letter.code) + (next != 0 ? font.Kerning(letter.code, next) : 0);
}

/// Calls `visit(first, codes)` for each stretch of letters that share a line and a style.
template <class Visit>
void ForEachRun(const TypeBlock& block, const Visit& visit) {
  for (auto first = block.letters.begin(); first != block.letters.end();) {
    std::u32string codes;
    auto next = first;
    // The comparison of `pen.y` is exact, so letters of one line must carry the identical value.
    // The first letter matches itself, which gives each run at least one letter and moves the
    // outer loop on.
    for (; next != block.letters.end() && next->pen.y == first->pen.y && next->letter.bold == first->letter.bold &&
           next->letter.color == first->letter.color;
         ++next) {
      codes += next->letter.code;
    }
    visit(*first, codes);
    first = next;
  }
}

Box CaretBox(const TypeBlock& block) {
  // Without letters, the pen is raised so that the caret stands on the bottom of the bounds: at
  // size 100 the pen goes 16 up, and the caret begins 16 below it.
  const Vec2 pen = block.letters.empty() ? block.bounds.min - Vec2{0, kCaret.min.y * block.size}
                                         : block.letters.back().pen + Vec2{block.letters.back().width, 0};
  return {pen + kCaret.min * block.size, pen + kCaret.max * block.size};
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Schema<Text>& schema) {
  schema.Field("text", &Text::text)
      .Field("size", &Text::size, Positive)
      .Field("minSize", &Text::minSize, Positive)
      .Field("color", &Text::color)
      .Field("bold", &Text::bold)
      .Field("align", &Text::align)
      .Field("wrap", &Text::wrap)
      .Field("lineHeight", &Text::lineHeight, Positive)
      .Field("markup", &Text::markup)
      .Field("outline", &Text::outline, NonNegative)
      .Field("outlineColor", &Text::outlineColor)
      .Field("shadow", &Text::shadow)
      .Field("shadowColor", &Text::shadowColor)
      .Action("SetText", &Text::SetText);
}

/// A result of typesetting with all that went into it, so that a direct write to any field is noticed.
struct Text::Setting {
  std::string text;
  bool bold;
  bool markup;
  TypeStyle style;
  Vec2 room;
  TypeBlock block;
};

TypeStyle Text::Style() const { return {size, minSize, lineHeight, wrap, SpanOf(align).Centre()}; }

const TypeBlock& Text::Set(std::shared_ptr<const Setting>& kept, const TypeStyle& style, Vec2 room) const {
  if (!kept || kept->text != text || kept->bold != bold || kept->markup != markup || kept->style != style ||
      kept->room != room) {
    TypeBlock block = Typeset(ReadLetters(text, bold, markup), style, room, WidthOf);
    // This may destroy the block that an earlier call returned, so a caller must not hold the
    // reference across calls.
    kept = std::make_shared<Setting>(Setting{text, bold, markup, style, room, std::move(block)});
  }
  return kept->block;
}

const TypeBlock& Text::SetIn(Vec2 room) const { return Set(shown_, Style(), room); }

Vec2 Text::NaturalSize(float width) const {
  TypeStyle style = Style();
  // With the lower limit raised to `size` the text cannot shrink, whatever the zero height passed
  // below.
  style.smallestSize = size;
  // Measuring has a slot of its own, so that it and drawing, which use different rooms, do not
  // keep evicting each other's block.
  return Set(measured_, style, {width, 0}).bounds.Size();
}

std::string Text::PlainText() const {
  std::u32string codes;
  for (const Letter& letter : ReadLetters(text, bold, markup)) codes += letter.code;
  return EncodeUtf8(codes);
}

void Text::Draw(Painter& painter, const WidgetState& state, const Affine& toScreen) const {
  const TypeBlock& block = SetIn(state.frame.box.Size());
  // Pens count from the lower left corner of the box, whereas the frame's origin is the pivot.
  const Affine roomToScreen = toScreen * Affine{.origin = state.frame.box.min};
  const auto drawLayer = [&](std::optional<Color> ink, Vec2 shift, float stroke) {
    ForEachRun(block, [&](const SetLetter& first, const std::u32string& codes) {
      // The text's own alpha is set to 1 here because the next line applies it to every ink. At
      // alpha 0.5 an untagged letter thus gets 0.5, not 0.25, and a tagged one fades with the
      // rest.
      Color shade = ink.value_or(first.letter.color.value_or(color.WithAlpha(1))) * state.tint;
      shade.a *= color.a;
      painter.Text(FontOf(first.letter), codes, block.size, roomToScreen, first.pen + shift, shade, stroke);
    });
  };
  // Layers go from back to front. The shadow is stroked as wide as the outline to match the
  // outlined shape, and only the last layer passes no ink, which lets letters show their own
  // colours.
  if (shadow != Vec2{0}) drawLayer(shadowColor, shadow, outline);
  if (outline > 0) drawLayer(outlineColor, Vec2{0}, outline);
  drawLayer(std::nullopt, Vec2{0}, 0);
  if (caret) painter.Quad(nullptr, roomToScreen, CaretBox(block), {color * state.tint});
}

}  // namespace ember
