#include "platform/storage/pref_store.h"

#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace ember {
namespace {

constexpr int kRetryFrames = 60;

std::string FreeAsidePath(const std::string& path) {
  for (int number = 1;; ++number) {
    std::string aside = fmt::format("{}.damaged-{}", path, number);
    if (!Files::Exists(aside)) return aside;
  }
}

/// In local time, as the player's clock showed it.
DateTime ModificationTime(const std::string& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return {};
  return (DateTime(1970, 1, 1) + TimeSpan(status.st_mtim.tv_sec * kTicksPerSecond)).ToLocal();
}

}  // namespace

PrefStore::PrefStore(const std::string& folder) : path(folder + "/prefs.db"), goodCopyPath(folder + "/prefs.good.db") {
  if (Load()) {
    // A disk that refuses the copy may refuse saves as well, and trying one now lets the player know at once.
    if (!KeepGoodCopy(values)) probe = true;
    if (probe || repair == Repair::SetAside) Commit();
    return;
  }
  const bool damaged = repair == Repair::SetAside;
  const bool hadSave = damaged || Files::Exists(goodCopyPath);
  if (LoadGoodCopy()) {
    goodCopyCurrent = true;
    if (damaged) restored = RestoredCopy{.copyMade = ModificationTime(goodCopyPath)};
  } else if (hadSave) {
    lostSave.emplace();
  }
  if (repair == Repair::SetAside || goodCopyDamaged) Commit();
}

void PrefStore::Settle() {
  Commit();
  if (failing || goodCopyCurrent || repair != Repair::None || !database) return;
  // Only what the file gives back is copied, so that a store damaged in this run never overwrites the copy.
  try {
    KeepGoodCopy(PrefDatabase::Read(path));
  } catch (const PrefDatabaseError& error) {
    Log::Warning("The save {} does not read back ({}); its good copy stays as it was", path, error.what());
  }
}

bool PrefStore::Load() {
  repair = Repair::Create;
  if (!Files::Exists(path)) return false;
  try {
    values = PrefDatabase::Read(path);
    repair = Repair::None;
    if (PrefDatabase::SharesItsData(path)) {
      // Its other name may be outside the folder. What it holds is kept, in a file of the game's own.
      Log::Warning("The save {} has another name, maybe outside the data folder; it is kept in a new file", path);
      repair = Repair::SetAside;
    }
    return true;
  } catch (const PrefDatabaseError& error) {
    Log::Error("The save {} cannot be read ({}); going back to the last good copy", path, error.what());
    repair = Repair::SetAside;
    return false;
  }
}

bool PrefStore::LoadGoodCopy() {
  if (!Files::Exists(goodCopyPath)) return false;
  try {
    values = PrefDatabase::Read(goodCopyPath);
    return true;
  } catch (const PrefDatabaseError& error) {
    Log::Error("The copy {} cannot be read ({}); starting afresh", goodCopyPath, error.what());
    // Kept apart, or the next good start would copy the fresh store over it.
    goodCopyDamaged = true;
    return false;
  }
}

bool PrefStore::KeepGoodCopy(const PrefTable& copied) {
  try {
    PrefDatabase::Create(goodCopyPath, copied);
    goodCopyCurrent = true;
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

void PrefStore::EndFrame() {
  if (failing ? --framesToRetry <= 0 : saveRequested) Commit();
}

void PrefStore::Commit() {
  saveRequested = false;
  if (changed.empty() && repair != Repair::SetAside && !goodCopyDamaged && !failing && !probe) return;
  probe = false;
  goodCopyCurrent = false;
  try {
    RepairFile();
    if (!database) database.emplace(path);
    database->Write(changed, values);
    changed.clear();
    if (std::exchange(failing, false)) Log::Warning("Progress is being saved again");
  } catch (const PrefDatabaseError& error) {
    database.reset();
    if (error.damaged) repair = Repair::SetAside;
    framesToRetry = kRetryFrames;
    if (!std::exchange(failing, true))
      Log::Error("Cannot save progress to {}: {}; will keep trying", path, error.what());
  }
}

void PrefStore::RepairFile() {
  if (!database && !Files::Exists(path)) repair = Repair::Create;
  if (repair == Repair::None) return;
  if (repair == Repair::SetAside) SetAside(path);
  repair = Repair::Create;
  if (goodCopyDamaged) {
    SetAside(goodCopyPath);
    goodCopyDamaged = false;
  }
  std::error_code reportedByCreate;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByCreate);
  PrefDatabase::Create(path, values);
  repair = Repair::None;
}

void PrefStore::SetAside(const std::string& file) {
  const std::string aside = FreeAsidePath(file);
  PrefDatabase::Move(file, aside);
  if (lostSave) lostSave->push_back(aside);
  if (restored) restored->setAside.push_back(aside);
}

}  // namespace ember
