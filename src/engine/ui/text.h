#pragma once

#include <memory>
#include <string>

#include "engine/ui/layout/anchor.h"
#include "engine/ui/widget.h"

namespace ember {

struct TypeBlock;
struct TypeStyle;

/// Words in the object's rectangle. They shrink as far as `minSize` to fit it.
class Text : public Widget {
 public:
  static void Describe(Schema<Text>& schema);
  void Draw(Painter& painter, const WidgetState& state, const Affine& toScreen) const override;

  void SetText(const std::string& value) { text = value; }
  /// The text as it reads, without mark-up.
  std::string PlainText() const;
  /// The room that the text takes at full size; `width` matters only if it wraps.
  Vec2 NaturalSize(float width) const;
  /// The lines as they are set in a rectangle of that size. Valid until the next call.
  const TypeBlock& SetIn(Vec2 room) const;

  std::string text;
  float size = 36;
  float minSize = 24;
  Color color;
  bool bold = false;
  Anchor align = Anchor::Center;
  bool wrap = false;
  float lineHeight = 1.2F;
  /// Reads `<b>` and `<color=#rrggbb>`. Keep it off for anything that a player typed.
  bool markup = false;
  float outline = 0;
  Color outlineColor{0.02F, 0.04F, 0.11F, 1};
  Vec2 shadow{};
  Color shadowColor{0, 0, 0, 0.5F};
  /// Draws a caret after the last letter.
  bool caret = false;

 private:
  struct Setting;
  TypeStyle Style() const;
  const TypeBlock& Set(std::shared_ptr<const Setting>& kept, const TypeStyle& style, Vec2 room) const;

  mutable std::shared_ptr<const Setting> shown_;
  mutable std::shared_ptr<const Setting> measured_;
};

}  // namespace ember
