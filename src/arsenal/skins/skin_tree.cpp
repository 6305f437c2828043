/*
 * Looks up a skin template by index and, to load it, copies it onto a ship record's object and
 * activates that copy for the record.
 */
#include "arsenal/skins/skin_tree.h"

#include "arsenal/records/clamped_entry.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/skins/skin.h"
#include "engine/core.h"

namespace ember {

void SkinTree::Describe(Schema<SkinTree>& schema) { schema.Field("skinLevels", &SkinTree::skinLevels); }

Ref<Skin> SkinTree::GetSkin(int index) const {
  const Ref<Skin>* skin = ClampedEntry(skinLevels, index);
  if (!skin) return nullptr;
  EMBER_LOG_DEBUG("*** get skin index: {}", (*skin)->object().Name());
  return *skin;
}

Ref<Skin> SkinTree::LoadSkin(shipData& record, int index) const {
  // The hook runs before the lookup, so it is called even when the tree is empty and no skin comes
  // of it.
  OnLoad(record);
  const Ref<Skin> source = GetSkin(index);
  if (!source) return nullptr;
  Skin& skin = Instantiate(*source, {.parent = &record.object()});
  skin.Activate(record);
  return skin;
}

Ref<Skin> SkinTree::LoadCurrentSkin(shipData& record) const { return LoadSkin(record, 0); }

}  // namespace ember
