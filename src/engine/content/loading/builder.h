#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/component.h"

namespace ember {

/// Makes the objects of one expanded template or scene, outside the world. All objects and components exist before
/// any setting is read, so references may point forwards and templates at one another.
class Builder {
 public:
  Builder(const Node& top, std::string_view name);

  Object& Top() const { return *top_; }
  /// On an error the whole tree is destroyed again.
  void ReadSettings();

  /// The top object of the file in which `reference` was written, as seen from `owner`.
  Object& TopOfFile(Object& owner, const Node& reference) const;
  /// The object that `$name` means.
  Object& FindNamed(std::string_view name, Object& owner, const Node& reference) const;

 private:
  struct Settings {
    Component* component;
    Node node;
  };

  void Fill(Object& object, const Node& node);
  static bool ReadProperty(Object& object, const std::string& key, const Node& value);
  void AddComponent(Object& object, const std::string& key, const Node& settings);

  Object* top_;
  std::vector<Settings> settings_;
  std::unordered_map<const Object*, Node> nodes_;
  std::unordered_multimap<std::string_view, Object*> byName_;
};

/// An object outside the world that bears the scene's name and has its roots as children.
Object& BuildScene(std::string_view name);
/// Destroys the loaded templates when the engine ends.
void ReleaseTemplates();

}  // namespace ember
