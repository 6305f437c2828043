#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/internal/type_name.h"

namespace ember {
namespace {

// Slot 0 is never live, so that an empty handle needs no test of its own.
EntityHandle::Slot noSlot{nullptr, 1};

struct SlotTable {
  std::vector<EntityHandle::Slot> slots{noSlot};
  std::vector<uint32_t> vacant;
  uint64_t nextSerial = 1;
};

/// Outlives every engine, since a static reference may.
SlotTable& Table() {
  static auto* const table = new SlotTable;
  return *table;
}

}  // namespace

EntityHandle::Slot* EntityHandle::slots = &noSlot;

Entity::Entity() {
  SlotTable& table = Table();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<uint32_t>(table.slots.size()));
    table.slots.push_back({nullptr, 1});
    EntityHandle::slots = table.slots.data();
  }
  const uint32_t slot = table.vacant.back();
  table.vacant.pop_back();
  table.slots[slot].entity = this;
  handle_ = {slot, table.slots[slot].generation};
  Renew();
}

Entity::~Entity() { Invalidate(); }

void Entity::Invalidate() {
  if (IsDestroyed()) return;
  ++EntityHandle::slots[handle_.slot].generation;
  Table().vacant.push_back(handle_.slot);
}

void Entity::Renew() { serial_ = Table().nextSerial++; }

void RefBase::ThrowNone(const std::type_info& pointerType) {
  throw std::logic_error("used an empty reference to " + TypeName(pointerType));
}

}  // namespace ember
