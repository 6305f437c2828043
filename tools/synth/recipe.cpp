/*
 * Wraps yaml-cpp nodes so that each value carries the name of its file. Recipes taken from a
 * parent inherit that name, and the checks on a value end in Fail, which adds the line, so a
 * mistake deep in a file still points to its place.
 */
#include "synth/recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <stdexcept>

namespace ember {

Recipe::Recipe(std::string file, const YAML::Node& node)
    : file(std::move(file)), node(std::make_shared<YAML::Node>(node)) {}

Recipe Recipe::Load(const std::string& file) {
  try {
    return {file, YAML::LoadFile(file)};
  } catch (const YAML::Exception& error) {
    // yaml-cpp counts lines from zero.
    throw std::runtime_error(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

// The map check comes first because looking up a name in a plain scalar makes yaml-cpp throw its
// own error, which lacks the file name.
bool Recipe::Has(const std::string& key) const { return node->IsMap() && (*node)[key]; }

bool Recipe::IsList() const { return node->IsSequence(); }

Recipe Recipe::operator[](const std::string& key) const {
  if (!Has(key)) Fail(fmt::format("expected the setting '{}'", key));
  return {file, (*node)[key]};
}

std::vector<Recipe> Recipe::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<Recipe> items;
  for (const auto& item : *node) items.push_back({file, item});
  return items;
}

std::vector<std::pair<std::string, Recipe>> Recipe::Members() const {
  if (!node->IsMap()) Fail("expected names with values");
  std::vector<std::pair<std::string, Recipe>> members;
  for (const auto& member : *node) members.emplace_back(member.first.Scalar(), Recipe(file, member.second));
  return members;
}

std::string Recipe::Text() const {
  if (!node->IsScalar()) Fail("expected a text");
  return node->Scalar();
}

float Recipe::Number(float least, float most) const {
  float value = 0;
  // A failed decode returns false, where Node::as would throw without naming the file. Both limits
  // are themselves allowed.
  if (!YAML::convert<float>::decode(*node, value) || value < least || value > most) {
    Fail(fmt::format("expected a number from {} to {}", least, most));
  }
  return value;
}

float Recipe::Number(const std::string& key, float fallback, float least, float most) const {
  // The fallback is not held against the limits, and a value that is present but wrong still
  // fails.
  return Has(key) ? (*this)[key].Number(least, most) : fallback;
}

// Without this check a misspelt optional setting would silently take its fallback.
void Recipe::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    if (std::ranges::find(keys, key) != keys.end()) continue;
    value.Fail(fmt::format("unknown setting '{}'; expected one of {}", key, fmt::join(keys, ", ")));
  }
}

void Recipe::Fail(const std::string& message) const {
  throw std::runtime_error(fmt::format("{}:{}: {}", file, node->Mark().line + 1, message));
}

}  // namespace ember
