#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace YAML {
class Node;
}

namespace ember {

/// A value in a recipe file. Whatever is wrong with it is thrown as an error that names the file and the line.
class Recipe {
 public:
  static Recipe Load(const std::string& file);

  bool Has(const std::string& key) const;
  bool IsList() const;
  Recipe operator[](const std::string& key) const;
  std::vector<Recipe> Items() const;
  std::vector<std::pair<std::string, Recipe>> Members() const;
  std::string Text() const;
  float Number(float least, float most) const;
  /// The member `key`, or `fallback` where it is left out.
  float Number(const std::string& key, float fallback, float least, float most) const;

  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  Recipe(std::string file, const YAML::Node& node);

  std::string file;
  std::shared_ptr<const YAML::Node> node;
};

}  // namespace ember
