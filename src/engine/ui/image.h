#pragma once

#include "engine/render/picture.h"
#include "engine/ui/widget.h"

namespace ember {

class Camera;

/// A picture, a plain colour or a camera's off-screen view in the object's rectangle.
/// A picture that content/art/borders.yaml gives a border is nine-sliced when it is stretched.
class Image : public Widget {
 public:
  /// `Fit` and `Cover` keep the picture's shape: all of it inside the rectangle, or all of the rectangle covered.
  enum class Mode { Stretch, Fit, Cover, Tile };
  friend constexpr const char* EnumNames(Mode) { return "stretch fit cover tile"; }
  /// The radial fills begin at twelve o'clock.
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Counterclockwise };
  friend constexpr const char* EnumNames(FillFrom) { return "left right bottom top clockwise counterclockwise"; }

  static void Describe(Schema<Image>& schema);
  void Draw(Painter& painter, const WidgetState& state, const Affine& toScreen) const override;

  Picture picture;
  Ref<Camera> camera;
  Color color;
  bool additive = false;
  Mode mode = Mode::Stretch;
  /// The scale of a nine-slice border, or of a tile.
  float borderScale = 1;
  /// Shifts the tiles, in tiles.
  Vec2 tileOffset{};
  /// The share that is shown, 0 to 1.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;

 private:
  Box PictureBox(const Box& box, Vec2 pictureSize) const;
  Box FilledPart(Box box) const;
};

}  // namespace ember
