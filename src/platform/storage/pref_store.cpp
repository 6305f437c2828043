#include "platform/storage/pref_store.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/storage/game_files.h"

namespace ember {
namespace {

constexpr int kRetryFrames = 60;

/// The notice of damage that waits for the player: "restored" or "afresh".
constexpr std::string_view kNoticeKey = "SaveDamaged";
/// For a restored copy: when it was made, in local time.
constexpr std::string_view kCopyMadeKey = "SaveDamaged_copyMade";
/// Where the damaged files went, one a line; empty while they could not be moved.
constexpr std::string_view kSetAsideKey = "SaveDamaged_setAside";

constexpr std::string_view kRestored = "restored";
constexpr std::string_view kAfresh = "afresh";

/// In local time, as the player's clock showed it.
DateTime ModificationTime(const std::string& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return {};
  return (DateTime(1970, 1, 1) + TimeSpan(status.st_mtim.tv_sec * kTicksPerSecond)).ToLocal();
}

std::string TextIn(const PrefTable& table, std::string_view key) {
  const auto found = table.find(key);
  const auto* text = found == table.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? *text : std::string();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace

/// What a launch found in one of the store's files.
struct PrefStore::Loaded {
  enum Outcome { Missing, Healthy, Damaged, Unopened } outcome;
  PrefContents contents;
  std::string why;
};

PrefStore::PrefStore(const std::string& folder)
    : path(fmt::format("{}/{}", folder, kStoreName)), goodCopyPath(folder + "/prefs.good.db") {
  FinishRepair();
  Loaded store = Load(path);
  Loaded copy = Load(goodCopyPath);
  // As where the end of its log was lost, or the log damaged, which SQLite takes for its end. Played, it would soon
  // be copied over the copy.
  if (store.outcome == Loaded::Healthy && copy.outcome == Loaded::Healthy &&
      store.contents.commits < copy.contents.commits) {
    store = {Loaded::Damaged,
             {},
             fmt::format("it is behind its copy, at commit {} of {}", store.contents.commits, copy.contents.commits)};
  }
  if (store.outcome != Loaded::Healthy) {
    Recover(store, std::move(copy));
    return;
  }
  values = std::move(store.contents.values);
  commits = store.contents.commits;
  // Without the copy, the store may be behind it: it is played, and nothing saved, until the copy opens.
  if (copy.outcome == Loaded::Unopened) {
    PlayUnsaved(goodCopyPath, copy.why);
    return;
  }
  // A disk that refuses the copy may refuse saves as well, and trying one now lets the player know at once.
  if (!KeepGoodCopy(values, commits)) {
    probe = true;
    Commit();
  }
}

void PrefStore::Recover(const Loaded& store, Loaded copy) {
  // The copy, where it reads, shows the player much of what they have, even where nothing can be saved.
  if (copy.outcome == Loaded::Healthy) {
    values = std::move(copy.contents.values);
    commits = copyCommits = copy.contents.commits;
  }
  if (store.outcome == Loaded::Unopened) return PlayUnsaved(path, store.why);
  if (copy.outcome == Loaded::Unopened) return PlayUnsaved(goodCopyPath, copy.why);
  if (store.outcome == Loaded::Damaged) {
    Log::Error("The save {} cannot be read ({}); going back to the last good copy", path, store.why);
    toSetAside.push_back(path);
  }
  if (copy.outcome == Loaded::Damaged) {
    Log::Error("The copy {} cannot be read ({}); starting afresh", goodCopyPath, copy.why);
    // Kept apart, or the next good start would copy the fresh store over it.
    toSetAside.push_back(goodCopyPath);
  }
  goodCopyCurrent = copy.outcome == Loaded::Healthy;
  if (toSetAside.empty()) return;
  Announce(copy.outcome == Loaded::Healthy);
  Commit();
}

PrefStore::Loaded PrefStore::Load(const std::string& file) {
  try {
    if (KindAt(file) == FileKind::None) return {Loaded::Missing};
    // Its log may be aside already, and without it an older state can read as whole.
    if (SameFile(file, Files::AsideName(file, kStoreSides))) return {Loaded::Damaged, {}, "a repair had begun"};
    return {Loaded::Healthy, PrefDatabase::ReadContents(file)};
  } catch (const PrefDatabaseError& error) {
    return {error.damaged ? Loaded::Damaged : Loaded::Unopened, {}, error.what()};
  } catch (const std::system_error& error) {
    return {Loaded::Unopened, {}, error.what()};
  }
}

void PrefStore::PlayUnsaved(const std::string& file, const std::string& why) {
  unopened = fmt::format("cannot open {}: {}", file, why);
  failing = true;
}

void PrefStore::Announce(bool restored) {
  Set(kNoticeKey, std::string(restored ? kRestored : kAfresh));
  if (restored) Set(kCopyMadeKey, ModificationTime(goodCopyPath).ToIso());
  Set(kSetAsideKey, std::string());
  namesWhereTheyGo = true;
}

void PrefStore::Settle() {
  Commit();
  if (failing || goodCopyCurrent || !toSetAside.empty() || !database) return;
  // Only what the file gives back is copied, so that a store damaged in this run never overwrites the copy.
  try {
    const PrefContents stored = PrefDatabase::ReadContents(path);
    KeepGoodCopy(stored.values, stored.commits);
  } catch (const PrefDatabaseError& error) {
    Log::Warning("The save {} does not read back ({}); its good copy stays as it was", path, error.what());
  }
}

bool PrefStore::KeepGoodCopy(const PrefTable& copied, int64_t copiedCommits) {
  if (copiedCommits < copyCommits) {
    Log::Warning("The save {} reads back as commit {}, behind its copy's {}; the copy stays as it was", path,
                 copiedCommits, copyCommits);
    return false;
  }
  try {
    PrefDatabase::Create(goodCopyPath, copied, copiedCommits);
    goodCopyCurrent = true;
    copyCommits = copiedCommits;
    return true;
  } catch (const PrefDatabaseError& error) {
    Log::Warning("Cannot copy the save to {}: {}", goodCopyPath, error.what());
    return false;
  }
}

const PrefValue* PrefStore::Find(std::string_view key) const {
  if (onRead) onRead(key);
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

void PrefStore::Set(std::string_view key, PrefValue value) {
  if (const auto found = values.find(key); found == values.end()) {
    values.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  MarkChanged(key);
}

void PrefStore::Delete(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  MarkChanged(key);
  values.erase(found);
}

void PrefStore::MarkChanged(std::string_view key) {
  if (!changed.contains(key)) changed.emplace(key);
}

std::string PrefStore::Text(std::string_view key) const { return TextIn(values, key); }

std::optional<std::vector<std::string>> PrefStore::LostSave() const {
  if (Text(kNoticeKey) != kAfresh) return std::nullopt;
  return Lines(Text(kSetAsideKey));
}

std::optional<RestoredCopy> PrefStore::Restored() const {
  if (Text(kNoticeKey) != kRestored) return std::nullopt;
  return RestoredCopy{.setAside = Lines(Text(kSetAsideKey)),
                      .copyMade = DateTime::ParseIso(Text(kCopyMadeKey)).value_or(DateTime())};
}

void PrefStore::DamageTold() {
  for (const std::string_view key : {kNoticeKey, kCopyMadeKey, kSetAsideKey}) Delete(key);
  RequestSave();
}

void PrefStore::EndFrame() {
  if (failing ? --framesToRetry <= 0 : saveRequested) Commit();
}

void PrefStore::Commit() {
  saveRequested = false;
  // A file that could not be opened may hold more than this run knows of.
  if (unopened) return;
  if (changed.empty() && toSetAside.empty() && !failing && !probe) return;
  probe = false;
  goodCopyCurrent = false;
  try {
    RepairFile();
    if (!database) database.emplace(path);
    commits = database->Write(changed, values);
    changed.clear();
    if (std::exchange(failing, false)) Log::Warning("Progress is being saved again");
  } catch (const PrefDatabaseError& error) {
    database.reset();
    if (error.damaged) toSetAside = {path};
    framesToRetry = kRetryFrames;
    if (!std::exchange(failing, true))
      Log::Error("Cannot save progress to {}: {}; will keep trying", path, error.what());
  }
}

/// Writes the new store whole, as a draft that names where the damaged files go, then sets each of them aside with
/// its side files, the store before the copy, and only then renames the draft over the store. What a kill leaves, and
/// what the next launch does with it:
/// - Before the store is set aside: the damaged store at its name, and maybe a draft, which the lock clears away. The
///   launch repairs again, with the same names.
/// - Where the disk has hard links, the store keeps its name until the draft takes it, and has its new name as well,
///   which its side files then join one by one. The launch sees that second name (Load), takes the store for damaged
///   even once its log has gone, so that an older state never reads as whole, and repairs again with the same names:
///   Files::AsideName gives the one that is the store's already. So it goes for a damaged copy, linked after the store.
/// - Where it has none, the store is moved, and until the draft takes its name there is no store, only the whole
///   draft. The lock keeps the draft then (RemoveDrafts), and the launch finishes the repair from it (FinishRepair):
///   it moves what is left of the files that it names, side files and a damaged copy, and puts it in place.
/// - Once the draft is in place, the repair is done. A damaged copy that was linked may still have its old name too,
///   where the launch then makes a good copy.
/// The draft counts the commits of the state that it holds, the copy's where it restores the copy, so that no launch
/// takes the new store for one behind its copy.
void PrefStore::RepairFile() {
  if (database) return;
  Moves moves;
  try {
    if (toSetAside.empty() && KindAt(path) != FileKind::None) return;
    for (const std::string& file : toSetAside) {
      // The player may have moved it away themselves.
      if (KindAt(file) != FileKind::None) moves.emplace_back(file, Files::AsideName(file, kStoreSides));
    }
  } catch (const std::system_error& error) {
    throw PrefDatabaseError(error.what(), false);
  }
  PrefTable made = values;
  if (namesWhereTheyGo) {
    std::string names;
    // As the player knows the folder, which the game may reach by another way in a later run.
    for (const auto& move : moves) names += AsShown(move.second) + "\n";
    made.insert_or_assign(std::string(kSetAsideKey), names);
  }
  std::error_code reportedByCreate;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByCreate);
  PrefDatabase::WriteDraft(path, made, commits);
  PutInPlace(moves);
  values = std::move(made);
  toSetAside.clear();
  namesWhereTheyGo = false;
}

void PrefStore::PutInPlace(const Moves& moves) {
  PrefDatabase::PutInPlace(path, [&moves] {
    for (const auto& [file, aside] : moves) PrefDatabase::KeepAs(file, aside);
  });
  // A damaged copy is also at its other name now.
  for (const auto& [file, aside] : moves) {
    if (file != path) unlink(file.c_str());
  }
}

void PrefStore::FinishRepair() {
  const std::string draft = Files::DraftOf(path);
  PrefTable made;
  try {
    if (KindAt(path) != FileKind::None || KindAt(draft) == FileKind::None) return;
    made = PrefDatabase::Read(draft);
  } catch (const PrefDatabaseError& error) {
    // Cut short itself, and so before anything was moved.
    if (error.damaged) unlink(draft.c_str());
    return;
  } catch (const std::system_error&) {
    return;
  }
  Log::Warning("{} is missing beside a whole draft, which a repair cut short leaves; finishing the repair", path);
  try {
    PutInPlace(MovesNamedIn(made));
  } catch (const std::exception& error) {
    Log::Warning("Cannot finish the repair of {}: {}", path, error.what());
  }
}

PrefStore::Moves PrefStore::MovesNamedIn(const PrefTable& made) const {
  namespace fs = std::filesystem;
  // By their names alone, as the folder may have been given another way, or moved.
  std::vector<std::string> names;
  for (const std::string& line : Lines(TextIn(made, kSetAsideKey))) names.push_back(fs::path(line).filename());
  Moves moves;
  for (const std::string& file : {path, goodCopyPath}) {
    const std::string prefix = fs::path(file).filename().string() + std::string(Files::kAsideMark);
    const auto aside =
        std::ranges::find_if(names, [&prefix](const std::string& name) { return name.starts_with(prefix); });
    if (aside != names.end()) moves.emplace_back(file, fs::path(file).replace_filename(*aside));
  }
  // Where the new store names nothing, the damaged one's side files are still kept, though apart from it.
  if (moves.empty() || moves.front().first != path)
    moves.emplace(moves.begin(), path, Files::AsideName(path, kStoreSides));
  return moves;
}

}  // namespace ember
