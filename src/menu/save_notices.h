#pragma once

#include <vector>

#include "engine/scene/per_run.h"
#include "engine/scene/single.h"
#include "engine/ui/text.h"

namespace ember {

/// Tells the player whether progress reaches the disk: shows some objects while saves fail and others while they work.
class SaveNotice : public Component {
 public:
  static void Describe(Schema<SaveNotice>& schema);
  void OnCreate() override;
  void OnEnable() override { Show(); }
  void OnFrame() override { Show(); }

  std::vector<Ref<Object>> whileFailing;
  std::vector<Ref<Object>> whileSaving;
  /// The first such notice then stays over every scene, and later copies remove themselves.
  bool outlivesScenes = false;

 private:
  static inline Single<SaveNotice> kept;

  void Show();
};

/// Opens `popup` on the first screen when the save could not be read: tells in `about` whether play started afresh or
/// an earlier copy took its place, and when that copy was made, so what was lost; and in `files` where the damaged
/// files went. It opens at every launch until the player closes it (`Close`).
class DamagedSaveNotice : public Component {
 public:
  static void Describe(Schema<DamagedSaveNotice>& schema);
  void OnStart() override;
  void Close();

  Ref<Object> popup;
  Ref<Text> about;
  Ref<Text> files;
  /// When neither the save nor its copy could be read.
  std::string startedAfresh;
  /// When the copy was used; `{}` stands for the date and time it was made.
  std::string restoredFrom = "{}";
  /// `{}` stands for the files, one a line.
  std::string setAside = "{}";
  /// For a disk that refuses to move them; `{}` stands for the folder.
  std::string leftInPlace = "{}";

 private:
  static inline PerRun<bool> told{false};
};

}  // namespace ember
