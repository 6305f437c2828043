#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Node;
class Reader;

/// The points that one enemy flies through.
struct Route {
  std::vector<Vec2> points;
  /// Indexes of the points between which the enemy jumps at its teleport speed.
  std::vector<int> teleports;
};

/// A way across the screen, drawn for the right-hand side. Written in place, or named in tables/paths.
struct FlightPath {
  static void Describe(Schema<FlightPath>& schema);
  void Read(const Node& node, const Reader& reader);

  std::vector<Vec2> points;
  /// A closed curve that follows the points, for enemies that loop.
  std::vector<Vec2> lap;
  std::vector<int> teleports;
  /// The points' x counts from the enemy's place in the formation, so that a squad flies abreast.
  bool abreast = false;
};

/// Places to rest in, each marked with a letter, around the formation's centre. Written in place, or named in
/// tables/formations.
struct Formation {
  struct Ring {
    static void Describe(Schema<Ring>& schema);

    std::string slot = "a";
    int count = 0;
    Vec2 radius{};
    Vec2 at{};
  };

  static void Describe(Schema<Formation>& schema);
  void Read(const Node& node, const Reader& reader);
  /// The places marked with any of the letters: row by row from the top and from the middle outwards, then ring by
  /// ring.
  std::vector<Vec2> Places(std::string_view slot) const;

  /// A picture of letters and dots.
  std::vector<std::string> rows;
  Vec2 gap{0.35F, 0.62F};
  std::vector<Ring> rings;
  Vec2 centre{0, 2.4F};
};

/// The short way to fill a spawner: who comes, by which path, and to which places.
struct Squad {
  enum class Side { Right, Left, Both };
  friend constexpr const char* EnumNames(Side) { return "right left both"; }

  static void Describe(Schema<Squad>& schema);
  /// One for each enemy, in the order of their appearance.
  std::vector<Route> Routes() const;

  /// Enemies and shifts are taken in turn, again and again.
  std::vector<Ref<Object>> enemies;
  std::vector<Vec2> shifts;
  FlightPath path;
  Side side = Side::Both;
  std::optional<Formation> formation;
  std::string slot = "a";
  /// How many fly when there is no formation.
  int count = 0;

 private:
  std::string CheckSize() const;
  Route RouteOf(size_t index, std::optional<Vec2> place) const;
};

}  // namespace ember
