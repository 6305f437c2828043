/*
 * Draws a texture or a plain colour into the widget's frame. Draw picks the texture, PictureBox
 * sizes it by the mode, FilledPart cuts the window that the fill leaves, and one PictureShapes
 * call paints the result.
 */
#include "engine/ui/image.h"

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/ui/image/picture_borders.h"
#include "engine/ui/image/picture_shapes.h"
#include "platform/graphics/texture.h"

namespace ember {

REGISTER_COMPONENT(Image);

void Image::Describe(Schema<Image>& schema) {
  schema.Field("picture", &Image::picture)
      .Field("camera", &Image::camera)
      .Field("color", &Image::color)
      .Field("additive", &Image::additive)
      .Field("mode", &Image::mode)
      .Field("borderScale", &Image::borderScale, Positive)
      .Field("tileOffset", &Image::tileOffset)
      .Field("fill", &Image::fill, Between(0, 1))
      .Field("fillFrom", &Image::fillFrom);
}

Box Image::PictureBox(const Box& box, Vec2 pictureSize) const {
  if (mode != Mode::Fit && mode != Mode::Cover) return box;
  // A picture of 200 x 100 in a box of 100 x 100 has ratios 0.5 and 1: Fit takes 0.5 and gives 100
  // x 50, Cover takes 1 and gives 200 x 100, centred.
  const Vec2 ratio = box.Size() / pictureSize;
  const float scale = mode == Mode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Box::Around(box.Centre(), pictureSize * scale);
}

Box Image::FilledPart(Box box) const {
  // From the left, a fill of 0.25 in a box 200 wide removes 150 from the right side. The radial
  // directions match none of the cases and leave the box whole.
  const Vec2 empty = box.Size() * (1 - Clamp01(fill));
  if (fillFrom == FillFrom::Left) box.max.x -= empty.x;
  if (fillFrom == FillFrom::Right) box.min.x += empty.x;
  if (fillFrom == FillFrom::Bottom) box.max.y -= empty.y;
  if (fillFrom == FillFrom::Top) box.min.y += empty.y;
  return box;
}

void Image::Draw(Painter& painter, const WidgetState& state, const Affine& toScreen) const {
  const Texture* texture = (camera ? camera->Output() : state.standIn ? *state.standIn : picture).Get();
  // A camera without an output draws nothing, whereas a missing picture goes on with a null
  // texture.
  if (camera && !texture) return;
  const PictureShapes shapes{painter, texture, toScreen, {color * state.tint, additive}};
  const Vec2 pictureSize = texture ? Vec2(texture->Width(), texture->Height()) : state.frame.box.Size();
  const Box box = PictureBox(state.frame.box, pictureSize);
  // The intersection cuts off what Cover lets stand out beyond the frame.
  const Box window = FilledPart(Intersection(box, state.frame.box));
  const Edges* border = texture && mode == Mode::Stretch ? BorderOf(texture->Name()) : nullptr;

  // A radial fill goes ahead of tiles and borders, but a full one falls through to them.
  if (fill < 1 && (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Counterclockwise)) {
    shapes.Swept(box, fillFrom == FillFrom::Clockwise ? Clamp01(fill) : -Clamp01(fill));
  } else if (mode == Mode::Tile) {
    const Vec2 tile = pictureSize * borderScale;
    // Only the origin of the tiles moves, not the window: an offset of 0.5 with tiles of 64 shifts
    // the pattern by 32.
    shapes.Tiled({box.min + tileOffset * tile, box.max}, window, tile);
  } else if (border) {
    // A picture with end caps only, such as a ribbon, keeps their shape at any height.
    shapes.Sliced(window, *border, border->Total().y == 0 ? box.Size().y / pictureSize.y : borderScale);
  } else {
    shapes.Cropped(box, window);
  }
}

}  // namespace ember
