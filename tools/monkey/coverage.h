#pragma once

#include <iosfwd>
#include <map>
#include <string>

namespace ember {

/// How far a monkey got.
struct Coverage {
  /// Controls that differ only in their numbers, such as the map's levels, count as one.
  static std::string ControlName(const std::string& path);

  /// Notes the present scene and state, and every control of the scene, whether on show or not.
  void Look();
  void Write(std::ostream& out) const;
  /// Adds what `Write` wrote.
  void Add(std::istream& in);
  void Print(bool everyControl) const;

  std::map<std::string, int> scenes;
  std::map<std::string, int> states;
  /// The number of taps.
  std::map<std::string, int> controls;
  /// Frames, launches, and moves by kind.
  std::map<std::string, int> totals;

 private:
  std::string lastScene_;
};

}  // namespace ember
