#pragma once

#include <string>
#include <vector>

#include "engine/scene/system.h"

namespace ember {

/// Reads content ahead of need in the frames of a scene that has time to spare, a slice in each, so that the scenes
/// after it find their files parsed and their templates expanded. For the engine's own use; see `Content`.
class ContentPreparation : public System {
 public:
  void Begin() { running_ = true; }
  void EndFrame() override;
  /// A busier scene may need every frame whole.
  void SceneUnloaded() override { running_ = false; }

 private:
  std::vector<std::string> due_;
  bool listed_ = false;
  bool running_ = false;
};

}  // namespace ember
