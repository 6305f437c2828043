#pragma once

namespace ember {

/// Red, green, blue and alpha from 0 to 1. Content writes "#rrggbb", "#rrggbbaa" or a list of numbers.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

}  // namespace ember
