#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/system.h"

namespace ember {

/// The parsed files behind `Content`. For the engine's own use.
class Library : public System {
 public:
  void SetFolders(std::string content, std::string assets);

  /// Null when there is no such file.
  const Node* Find(std::string_view name);
  std::vector<std::string> List(std::string_view folder, bool withSubfolders) const;
  void Add(const std::string& name, const std::string& yaml);
  /// A file as `ExpandFile` turns it out without arguments, once it has done so; null before.
  const Node* Expanded(std::string_view name) const;
  void KeepExpanded(const std::string& name, const Node& expanded) { expanded_.insert_or_assign(name, expanded); }
  const std::string& AssetFolder() const { return assetFolder_; }

 private:
  std::string contentFolder_;
  std::string assetFolder_;
  std::map<std::string, std::optional<Node>, std::less<>> files_;
  std::vector<std::string> added_;
  /// Most objects name their bases without arguments, and a scene that comes again expands the same files.
  std::map<std::string, Node, std::less<>> expanded_;
};

}  // namespace ember
