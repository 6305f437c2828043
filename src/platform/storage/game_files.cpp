#include "platform/storage/game_files.h"

#include <algorithm>

#include "platform/log.h"

namespace ember {
namespace {

bool TakePrefix(std::string_view& name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  return true;
}

/// Takes ".damaged-N" off the front of the name.
bool TakeAside(std::string_view& name) {
  std::string_view rest = name;
  if (!TakePrefix(rest, Files::kAsideMark)) return false;
  const size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
  if (digits == 0) return false;
  name = rest.substr(digits);
  return true;
}

bool TakeSide(std::string_view& name, const GameFile& file) {
  return std::ranges::any_of(file.sides, [&name](std::string_view side) { return TakePrefix(name, side); });
}

/// The game file whose name this one is, or begins with.
const GameFile* Stem(std::string_view& name) {
  for (const GameFile& file : kGameFiles) {
    if (TakePrefix(name, file.name)) return &file;
  }
  return nullptr;
}

}  // namespace

bool IsGameFileName(std::string_view name) {
  const GameFile* const file = Stem(name);
  if (!file) return false;
  // What may follow, in the order that the game adds them: a side file's ending, the mark of a file set aside, and a
  // draft's ending; a side file set aside with its store gets the mark before its ending.
  while (!name.empty()) {
    if (!TakeSide(name, *file) && !TakeAside(name) && !TakePrefix(name, Files::kDraft)) return false;
  }
  return true;
}

bool IsGameDraft(std::string_view name) {
  if (!name.ends_with(Files::kDraft)) return false;
  name.remove_suffix(Files::kDraft.size());
  const GameFile* const file = Stem(name);
  return file && (name.empty() || (TakeSide(name, *file) && name.empty()));
}

void SetAsideForeign(const std::string& path) {
  Log::Warning("{} is not a regular file; set aside as {}", path, Files::SetAside(path));
}

std::optional<std::string> ReadOrSetAside(const std::string& path, size_t limit) {
  try {
    return Files::Read(path, limit);
  } catch (const ForeignFile&) {
    try {
      SetAsideForeign(path);
    } catch (const std::system_error& error) {
      Log::Warning("Cannot set aside {}: {}", path, error.what());
    }
    return std::nullopt;
  }
}

}  // namespace ember
