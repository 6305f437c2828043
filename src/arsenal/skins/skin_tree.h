#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class shipData;
class Skin;

/// The skins of a ship, in the order of their levels.
class SkinTree {
 public:
  static void Describe(Schema<SkinTree>& schema);
  virtual ~SkinTree() = default;

  const std::vector<Ref<Skin>>& SkinLevels() const { return skinLevels; }
  /// The template of that level, or of the nearest one. None for an empty tree.
  Ref<Skin> GetSkin(int index) const;
  /// Puts a copy of that skin on the record's object and activates it.
  Ref<Skin> LoadSkin(shipData& record, int index) const;
  Ref<Skin> LoadCurrentSkin(shipData& record) const;

  std::vector<Ref<Skin>> skinLevels;

 protected:
  virtual void OnLoad(shipData& /*record*/) const {}
};

}  // namespace ember
