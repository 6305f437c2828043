#include "engine/core.h"

namespace ember {

/// Creates a wave from its template, as a child of this object.
class loadPrefab : public Component {
 public:
  static void Describe(Schema<loadPrefab>& schema) { schema.Required("wavePrefab", &loadPrefab::wavePrefab); }

  void OnCreate() override {
    Object& wave = Instantiate(*wavePrefab, object());
    wave.SetLocalPosition(Vec3{});
    wave.SetActive(true);
  }

 private:
  Ref<Object> wavePrefab;
};
REGISTER_COMPONENT(loadPrefab);

/// A list of wave templates.
class wavePrefabsData : public Component {
 public:
  static void Describe(Schema<wavePrefabsData>& schema) { schema.Field("loadWaves", &wavePrefabsData::loadWaves); }

 private:
  std::vector<Ref<Object>> loadWaves;
};
REGISTER_COMPONENT(wavePrefabsData);

}  // namespace ember
