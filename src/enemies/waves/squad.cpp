/*
 * Turns a squad's settings into one route per enemy. Paths and formations are read in place or by
 * name from a table. Routes then takes the places of the formation, or just a count, and RouteOf
 * builds each route from the shared path by mirroring, shifting and, with a formation, ending it
 * on the enemy's place. The order of the places matters, because a route's index picks its shift
 * and can pick its side.
 */
#include "enemies/waves/squad.h"

#include "enemies/movement/catmull_rom.h"
#include "engine/core.h"

namespace ember {
namespace {

// All smoothing of a lap happens here, since CheckEntries allows a lap only with curveResolution
// 1.
constexpr int kLapResolution = 5;

/// Reads a record that is written in place, or whose name in a table is.
template <class Record>
void ReadNamed(Record& record, const Node& node, const Reader& reader, std::string_view table) {
  // A scalar is taken as a name to look up, anything else as the record itself.
  const Node* written = node.IsScalar() ? Content::File(table).Find(node.Text()) : &node;
  // The pointer is used right after this, so the code relies on Fail not returning.
  if (!written) node.Fail(fmt::format("there is no \"{}\" in content/{}.yaml", node.Text(), table));
  DescriptionOf<Record>().Read(&record, *written, reader);
}

std::vector<Vec2> Smoothed(const std::vector<Vec2>& lap) {
  std::vector<Vec3> corners;
  corners.reserve(lap.size());
  for (const Vec2 corner : lap) corners.push_back(WithZ(corner));
  std::vector<Vec2> points = CatmullRom(corners, kLapResolution, true).GetPoints();
  points.pop_back();  // It is the first point again, to which a looping enemy goes by itself.
  return points;
}

}  // namespace

void FlightPath::Describe(Schema<FlightPath>& schema) {
  schema.Required("points", &FlightPath::points)
      .Field("lap", &FlightPath::lap)
      .Field("teleports", &FlightPath::teleports, NonNegative)
      .Field("abreast", &FlightPath::abreast);
}

void FlightPath::Read(const Node& node, const Reader& reader) {
  ReadNamed(*this, node, reader, "tables/paths");
  // The single point before the lap is where the enemy comes from; the lap is added behind it in
  // RouteOf.
  if (!lap.empty() && (lap.size() < 3 || points.size() != 1)) node.Fail("a lap has three points or more, after one");
}

void Formation::Ring::Describe(Schema<Ring>& schema) {
  schema.Field("slot", &Ring::slot)
      .Required("count", &Ring::count, Positive)
      .Required("radius", &Ring::radius)
      .Field("at", &Ring::at);
}

void Formation::Describe(Schema<Formation>& schema) {
  schema.Field("rows", &Formation::rows)
      .Field("gap", &Formation::gap)
      .Field("rings", &Formation::rings)
      .Field("centre", &Formation::centre);
}

void Formation::Read(const Node& node, const Reader& reader) { ReadNamed(*this, node, reader, "tables/formations"); }

std::vector<Vec2> Formation::Places(std::string_view slot) const {
  std::vector<Vec2> places;
  for (size_t row = 0; row < rows.size(); ++row) {
    const auto rowStart = std::ssize(places);
    // Each row is centred by its own length, blanks included, so rows of different lengths share
    // one middle. An empty row yields no places but still adds to the height.
    const Vec2 middle = Vec2(rows[row].size() - 1, rows.size() - 1) / 2.0F;
    for (size_t column = 0; column < rows[row].size(); ++column) {
      // The slot is a set of marks: with "ab", places marked a or b both count.
      if (slot.find(rows[row][column]) == std::string_view::npos) continue;
      // Rows are written from top to bottom while y grows upwards, hence the -1. With three rows
      // of five marks, gap 1 and the centre at 0, the first mark lands at (0 - 2, -(0 - 1)) = (-2,
      // 1).
      places.push_back(centre + (Vec2(column, row) - middle) * gap * Vec2{1, -1});
    }
    // Orders this row alone from x = 0 outwards. Columns at -2 to 2 come out as 0, -1, 1, -2, 2,
    // because the stable sort keeps the left one first in a tie.
    std::ranges::stable_sort(places.begin() + rowStart, places.end(), {}, [](Vec2 place) { return std::abs(place.x); });
  }
  for (const Ring& ring : rings) {
    if (slot.find(ring.slot) == std::string_view::npos) continue;
    for (int i = 0; i < ring.count; ++i) {
      // Places alternate around the ring from the top. With a count of 5 the steps are 0, 1, -1,
      // 2, -2, which gives 90, 162, 18, 234 and -54 degrees.
      const int stepsFromTop = i % 2 == 0 ? -i / 2 : (i + 1) / 2;
      const float degrees = 90 + 360 * static_cast<float>(stepsFromTop) / static_cast<float>(ring.count);
      places.push_back(centre + ring.at + ring.radius * Direction(degrees));
    }
  }
  return places;
}

void Squad::Describe(Schema<Squad>& schema) {
  schema.Required("enemies", &Squad::enemies)
      .Required("path", &Squad::path)
      .Field("side", &Squad::side)
      .Field("shifts", &Squad::shifts)
      .Field("formation", &Squad::formation)
      .Field("slot", &Squad::slot)
      .Field("count", &Squad::count, Positive)
      .Check(&Squad::CheckSize);
}

std::string Squad::CheckSize() const {
  // Equal sides mean both or neither are given. A count always yields routes, so only a formation
  // can fail the next test.
  if (formation.has_value() == (count > 0)) return "a squad has either a formation or a count";
  return Routes().empty() ? fmt::format("the formation has no place marked \"{}\"", slot) : std::string();
}

std::vector<Route> Squad::Routes() const {
  std::vector<Route> routes;
  if (formation) {
    for (const Vec2 place : formation->Places(slot)) routes.push_back(RouteOf(routes.size(), place));
  }
  while (std::ssize(routes) < count) routes.push_back(RouteOf(routes.size(), std::nullopt));
  return routes;
}

Route Squad::RouteOf(size_t index, std::optional<Vec2> place) const {
  constexpr float kMiddle = 0.01F;
  // A place more than 0.01 off the middle decides by its own side. Otherwise, or without a place,
  // odd indices go left, so enemies alternate.
  const bool leansLeft = place && std::abs(place->x) > kMiddle ? place->x < 0 : index % 2 == 1;
  const Vec2 mirror{side == Side::Left || (side == Side::Both && leansLeft) ? -1 : 1, 1};
  Vec2 shift = shifts.empty() ? Vec2{} : shifts[index % shifts.size()];
  if (place && path.abreast) shift.x += place->x;

  // The path's own points come first and the rest is appended, so the teleport indices stay valid.
  Route route{path.points, path.teleports};
  if (!path.lap.empty()) std::ranges::copy(Smoothed(path.lap), std::back_inserter(route.points));
  // The shift is added after mirroring and so keeps its direction on both sides: (3, 4) mirrored
  // and shifted by (1, 0) becomes (-2, 4).
  for (Vec2& point : route.points) point = point * mirror + shift;
  // Added after the loop, so the place is neither mirrored nor shifted and the route ends exactly
  // on it.
  if (place) route.points.push_back(*place);
  return route;
}

}  // namespace ember
