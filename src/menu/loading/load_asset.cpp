#include "menu/loading/load_asset.h"

#include "economy/modes/boss_selector.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(loadAsset);

void loadAsset::Describe(Schema<loadAsset>& schema) { schema.Required("myBossSelector", &loadAsset::myBossSelector); }

void loadAsset::OnCreate() {
  // Under a parent that is off, no copy wakes up before it is shown.
  Object& cradle = Object::Create("cradle");
  cradle.SetActive(false);
  myBossSelector->textureRenderBossPrefabs.clear();
  for (const Ref<Object>& boss : myBossSelector->bossPrefabs) {
    // A whole boss would wake up and fight, so of one that has a hull only that is copied.
    const Object* hull = boss->FindChild("hull");
    Object& copy = Instantiate(hull ? *hull : *boss, cradle);
    copy.SetActive(false);
    copy.SetParent(&object(), false);
    myBossSelector->textureRenderBossPrefabs.emplace_back(copy);
  }
  Destroy(cradle);
  finished = true;
  myBossSelector->SetEnabled(true);
}

}  // namespace ember
