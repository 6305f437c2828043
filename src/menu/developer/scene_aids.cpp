#include <cmath>

#include "engine/core.h"

namespace ember {

/// Keeps its object on a square grid.
class EditorGrid : public Component {
 public:
  static void Describe(Schema<EditorGrid>& schema) { schema.Field("cell_size", &EditorGrid::cell_size, Positive); }

  void OnFrame() override {
    const auto snap = [this](float value) { return std::nearbyint(value / cell_size) * cell_size; };
    const Vec3 position = object().Position();
    object().SetPosition(Vec2{snap(position.x), snap(position.y)});
  }

 private:
  float cell_size = 0.2F;
};

/// Keeps enemy templates at hand in a scene that is being tried out.
class DebugMode : public Component {
 public:
  static void Describe(Schema<DebugMode>& schema) { schema.Field("enemies", &DebugMode::enemies); }

 private:
  std::vector<Ref<Object>> enemies;
};

/// Hides the menu's header in a test scene.
class TestSceneHeaderOff : public Component {
 public:
  void OnStart() override { SetActive(Find("Header"), false); }
};

REGISTER_COMPONENT(EditorGrid);
REGISTER_COMPONENT(DebugMode);
REGISTER_COMPONENT(TestSceneHeaderOff);

}  // namespace ember
