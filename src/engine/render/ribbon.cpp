/*
 * Turns a row of world points into a band of textured triangles. Drawing first measures the whole
 * path, then walks it and cuts the stretch between each two neighbouring joints into pieces of two
 * triangles. Stretches that meet use the same joint, so their edges leave no gap. Places along the
 * band are shares of its length from 0 to 1, and the ramps and picture repeats are worked out from
 * them.
 */
#include "engine/render/ribbon.h"

#include <glm/common.hpp>

#include "engine/content/schema.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

/// A piece has one colour and straight sides, so a ribbon with ramps is cut into at least this many.
constexpr float kRampPieces = 32;
// Keeps a tiny `tileLength` from cutting the band into a huge number of pieces. Past the limit the
// pictures are stretched instead.
constexpr float kMaxTiles = 256;
/// Bounds how far the outside of a sharp bend juts out.
constexpr float kMaxMitre = 2;

}  // namespace

struct Ribbon::Joint {
  Vec2 at;
  Vec2 sideways;
  /// The share of the ribbon's length that lies before it.
  float share;
};

REGISTER_COMPONENT(Ribbon);

void Ribbon::Describe(Schema<Ribbon>& schema) {
  schema.Extends<Renderer>()
      .Field("width", &Ribbon::width, NonNegative)
      .Field("widthCurve", &Ribbon::widthCurve, NonNegative)
      .Field("colors", &Ribbon::colors)
      .Field("tileLength", &Ribbon::tileLength, NonNegative)
      .Field("scroll", &Ribbon::scroll);
}

Box Ribbon::Bounds() const {
  if (PointCount() == 0) return Box::Around(object().Position(), {});
  Box box = Box::Around(WorldPoint(0), {});
  for (size_t i = 1; i < PointCount(); ++i) box = {glm::min(box.min, WorldPoint(i)), glm::max(box.max, WorldPoint(i))};
  // The maximum of an empty range is undefined, so a missing curve counts as a factor of 1.
  const float widest = widthCurve.empty() ? 1 : std::ranges::max(widthCurve);
  return Box::Around(box.Centre(), box.Size() + width * widest);
}

// Takes the mean direction of the stretches on both sides, turns it a quarter left and lengthens
// it so that the band keeps its width through the bend. Going right and then up gives (-1, 1), of
// length 1.41. The last term of the maximum holds the length to 2. At an end one direction is
// zero, so the other decides.
Vec2 Ribbon::SidewaysAt(size_t index) const {
  const Vec2 before = index > 0 ? Normalized(WorldPoint(index) - WorldPoint(index - 1)) : Vec2{};
  const Vec2 after = index + 1 < PointCount() ? Normalized(WorldPoint(index + 1) - WorldPoint(index)) : Vec2{};
  const Vec2 along = Normalized(before + after);
  return Vec2(-along.y, along.x) / std::max({glm::dot(along, before), glm::dot(along, after), 1 / kMaxMitre});
}

void Ribbon::Draw(Painter& painter, const Affine& worldToScreen) const {
  const auto distanceTo = [&](size_t index) { return glm::distance(WorldPoint(index - 1), WorldPoint(index)); };
  float length = 0;
  for (size_t i = 1; i < PointCount(); ++i) length += distanceTo(i);
  // Stops before `WorldPoint(0)` is asked of an empty path, and before a division by zero when all
  // points coincide.
  if (!(length > 0)) return;

  Joint from{WorldPoint(0), SidewaysAt(0), 0};
  for (size_t i = 1; i < PointCount(); ++i) {
    const Joint to{WorldPoint(i), SidewaysAt(i), from.share + distanceTo(i) / length};
    DrawSegment(painter, worldToScreen, from, to, length);
    from = to;
  }
}

void Ribbon::DrawSegment(Painter& painter, const Affine& worldToScreen, const Joint& from, const Joint& to,
                         float length) const {
  const float tiles = tileLength > 0 ? std::min(length / tileLength, kMaxTiles) : 1;
  const float longestPiece = widthCurve.size() > 1 || colors.size() > 1 ? 1 / kRampPieces : 1;
  const float shift = glm::fract(scroll);

  for (float start = from.share; start < to.share;) {
    // The nudge keeps a piece that starts on a seam from being taken for the end of the tile before.
    const float tile = std::floor(start * tiles + shift + 1e-3F);
    // The piece ends at the joint, the ramp step or the seam, whichever comes first. With 2.5
    // tiles, a shift of 0.25 and no ramps, seams fall at shares 0.3 and 0.7.
    const float end = std::min({to.share, start + longestPiece, (tile + 1 - shift) / tiles});
    const auto corner = [&](float share, float v) {
      const float t = InverseLerp(from.share, to.share, share);
      const float offset = (v - 0.5F) * width * Along<float>(widthCurve, share, 1);
      const Vec2 at = glm::mix(from.at, to.at, t) + glm::mix(from.sideways, to.sideways, t) * offset;
      return Painter::Corner{worldToScreen.MapPoint(at), {Clamp01(share * tiles + shift - tile), v}};
    };
    const Paint paint{color * Along<Color>(colors, (start + end) / 2, {}), additive};
    painter.Triangle(picture.Get(), corner(start, 0), corner(end, 0), corner(start, 1), paint);
    painter.Triangle(picture.Get(), corner(end, 1), corner(start, 1), corner(end, 0), paint);
    start = end;
  }
}

}  // namespace ember
