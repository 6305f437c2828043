#include "menu/loading/load_asset.h"

#include "economy/modes/boss_selector.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(loadAsset);

void loadAsset::Describe(Schema<loadAsset>& schema) { schema.Required("myBossSelector", &loadAsset::myBossSelector); }

void loadAsset::OnCreate() {
  // Under a parent that is off, no copy wakes up as an enemy.
  Object& cradle = Object::Create("cradle");
  cradle.SetActive(false);
  myBossSelector->textureRenderBossPrefabs.clear();
  for (const Ref<Object>& boss : myBossSelector->bossPrefabs) {
    Object& copy = Instantiate(*boss, cradle);
    copy.SetActive(false);
    copy.SetParent(&object(), false);
    myBossSelector->textureRenderBossPrefabs.emplace_back(copy);
  }
  Destroy(cradle);
  finished = true;
  myBossSelector->SetEnabled(true);
}

}  // namespace ember
