/*
 * Parses content files when first asked for and answers later requests from memory, behind the
 * static functions of `Content`. One `Library` system holds the state they share: a map from names
 * without extension to parsed files, where a file that does not exist is kept as an empty entry,
 * so its absence is remembered too. Text given to `Add` goes into the same map and hides a file of
 * that name on disk. The folders must therefore be set before the first lookup.
 */
#include "engine/content/loading/library.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/content.h"
#include "engine/content/loading/expansion.h"

namespace ember {
namespace {

constexpr const char* kExtension = ".yaml";

std::string DisplayName(std::string_view name) { return "content/" + std::string(name) + kExtension; }

}  // namespace

bool Content::Exists(std::string_view name) { return Use<Library>().Find(name) != nullptr; }

const Node& Content::File(std::string_view name) {
  const Node* file = Use<Library>().Find(name);
  if (!file) throw ContentError("there is no " + DisplayName(name));
  return *file;
}

Node Content::Data(std::string_view name) { return ExpandValue(File(name), {}); }

std::vector<std::string> Content::List(std::string_view folder, bool withSubfolders) {
  return Use<Library>().List(folder, withSubfolders);
}

void Content::AddFile(const std::string& name, const std::string& yaml) { Use<Library>().Add(name, yaml); }

std::string Content::AssetPath(std::string_view file) { return Use<Library>().AssetFolder() + "/" + std::string(file); }

void Library::SetFolders(std::string content, std::string assets) {
  contentFolder_ = std::move(content);
  assetFolder_ = std::move(assets);
}

const Node* Library::Find(std::string_view name) {
  auto known = files_.find(name);
  if (known == files_.end()) {
    std::optional<Node> parsed;
    if (const std::ifstream file(contentFolder_ + "/" + std::string(name) + kExtension); file) {
      std::ostringstream text;
      text << file.rdbuf();
      // A parse error leaves here before anything is stored, so the next request reads the file
      // again and reports the same mistake.
      parsed = Node::Parse(text.str(), DisplayName(name));
    }
    known = files_.emplace(name, std::move(parsed)).first;
  }
  // Entries of a `std::map` stay where they are as others are added, so callers may hold this
  // pointer across further lookups.
  return known->second ? &*known->second : nullptr;
}

std::vector<std::string> Library::List(std::string_view folder, bool withSubfolders) const {
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  // The set sorts the names and drops the duplicate when an added file also exists on disk.
  std::set<std::string> names(added_.begin(), added_.end());
  std::error_code missingFolder;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(contentFolder_ + "/" + prefix, missingFolder)) {
    // With the content folder `content`, the path `content/levels/a.yaml` becomes the name
    // `levels/a`.
    std::filesystem::path path = entry.path();
    if (path.extension() == kExtension)
      names.insert(path.replace_extension().string().substr(contentFolder_.size() + 1));
  }
  // Added names have not been limited to the folder yet. For `levels` without subfolders,
  // `levels/a` stays, while `scenes/b` and `levels/old/c` go.
  std::erase_if(names, [&](const std::string& name) {
    return !name.starts_with(prefix) || (!withSubfolders && name.find('/', prefix.size()) != std::string::npos);
  });
  return {names.begin(), names.end()};
}

const Node* Library::Expanded(std::string_view name) const {
  const auto known = expanded_.find(name);
  return known == expanded_.end() ? nullptr : &known->second;
}

void Library::Add(const std::string& name, const std::string& yaml) {
  // The right side is evaluated first, so text that fails to parse leaves the earlier entry in
  // place.
  files_[name] = Node::Parse(yaml, DisplayName(name));
  added_.push_back(name);
  // Any expansion may have drawn on the file that this one replaces or on its absence.
  expanded_.clear();
}

}  // namespace ember
