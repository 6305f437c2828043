#pragma once

#include <functional>
#include <optional>

#include "platform/storage/pref_database.h"

namespace ember {

/// The preferences in memory, and their way to and from "prefs.db". No trouble with the disk stops play: it is
/// reported, and what is unsaved is written once the disk allows.
class PrefStore {
 public:
  /// Loads the store and copies it to "prefs.good.db". A damaged file is set aside, and that copy used instead.
  explicit PrefStore(const std::string& folder);

  const PrefTable& Values() const { return values; }
  const PrefValue* Find(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);
  void Delete(std::string_view key);

  void RequestSave() { saveRequested = true; }
  /// Commits if a save was asked for, or if it is time to try a failed one again.
  void EndFrame();
  void Commit();

  /// For tools that must know which keys the game asks for.
  std::function<void(std::string_view key)> onRead;

 private:
  /// What must happen to the file before changes can be written into it.
  enum class Repair { None, Create, SetAside };

  bool Load();
  void LoadGoodCopy();
  void KeepGoodCopy() const;
  void RepairFile();
  void MarkChanged(std::string_view key);

  std::string path;
  std::string goodCopyPath;
  PrefTable values;
  PrefKeys changed;
  std::optional<PrefDatabase> database;
  Repair repair = Repair::None;
  bool saveRequested = false;
  bool failing = false;
  int framesToRetry = 0;
};

}  // namespace ember
