/*
 * Draws a picture or a plain rectangle through one transform from the unit square to the world,
 * which the bounds use too, so both follow size, pivot and flips alike.
 */
#include "engine/render/sprite.h"

#include <glm/common.hpp>

#include "engine/content/schema.h"
#include "engine/render/painter.h"

namespace ember {

REGISTER_COMPONENT(Sprite);

void Sprite::Describe(Schema<Sprite>& schema) {
  schema.Extends<Renderer>()
      .Field("size", &Sprite::size)
      .Field("pivot", &Sprite::pivot)
      .Field("scroll", &Sprite::scroll)
      .Field("flash", &Sprite::flash, Between(0, 1))
      .Field("flipX", &Sprite::flipX)
      .Field("flipY", &Sprite::flipY)
      .Field("tiled", &Sprite::tiled);
}

// A flip negates the extent and with it the pivot's offset, so the picture mirrors about its
// pivot. Width 2 with pivot 0.5 and `flipX` runs from 1 to -1.
Affine Sprite::UnitSquareToWorld() const {
  const Vec2 extent = Size() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  return object().World() * Affine{{extent.x, 0}, {0, extent.y}, -extent * pivot};
}

Box Sprite::Bounds() const {
  const Affine toWorld = UnitSquareToWorld();
  return Box::Around(toWorld.MapPoint({0.5F, 0.5F}), glm::abs(toWorld.xAxis) + glm::abs(toWorld.yAxis));
}

void Sprite::Draw(Painter& painter, const Affine& worldToScreen) const {
  constexpr Box kUnitSquare{{0, 0}, {1, 1}};
  const Affine toScreen = worldToScreen * UnitSquareToWorld();
  const Paint paint{color, additive, flash};
  // Tiling divides by the picture's size, so it needs a picture.
  if (picture && (tiled || scroll != Vec2{})) {
    const Vec2 tiles = tiled ? Size() * kPixelsPerUnit / picture.Size() : Vec2{1};
    // Tiles spread from the middle: three across without scroll span -1 to 2.
    painter.Tiles(picture.Get(), toScreen, kUnitSquare, paint, Box::Around(glm::fract(scroll) + 0.5F, tiles));
  } else {
    painter.Quad(picture.Get(), toScreen, kUnitSquare, paint);
  }
}

}  // namespace ember
