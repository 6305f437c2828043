/*
 * Copies an object tree in two stages: first the bare shape, then the values. While values are
 * copied, each source entity points at its counterpart through `twin_`, which lets references
 * inside the tree be turned towards the copy. The value stage pairs components and children by
 * index, so both trees must have the same shape.
 */
#include "engine/scene/internal/copier.h"

#include "engine/content/description.h"
#include "engine/scene/internal/directory.h"

namespace ember {

Object& Copier::CopyShape(const Object& source) {
  auto* copy = new Object(source.Name());
  for (const Component* component : source.components_) copy->AttachComponent(*component->state_.type);
  for (const Object* child : source.children_) CopyShape(*child).Attach(copy);
  return *copy;
}

void Copier::CopyValues(const Object& source, Object& copy) {
  Assign(source, copy);
  // This must wait until the whole tree has twins, since a reference may point at any part of it.
  // The twins are cleared last, or a later copy could follow them.
  RedirectRefs(copy);
  ForgetTwins(source);
}

void Copier::Assign(const Object& source, Object& copy) {
  source.twin_ = &copy;
  copy.Renew();
  copy.ChangePose() = source.pose_;
  copy.activeSelf_ = source.activeSelf_;
  copy.layer_ = source.layer_;
  copy.persistent_ = false;
  Directory::Relabel(copy, *source.name_, *source.tag_);
  for (size_t i = 0; i < source.components_.size(); ++i) Assign(*source.components_[i], *copy.components_[i]);
  for (size_t i = 0; i < source.children_.size(); ++i) Assign(*source.children_[i], *copy.children_[i]);
}

void Copier::Assign(const Component& source, Component& copy) {
  source.twin_ = &copy;
  copy.Renew();
  // Assigning a component leaves its `state_` untouched, so this flag is carried over by hand.
  copy.state_.enabled = source.state_.enabled;
  copy.state_.created = false;
  copy.state_.started = false;
  copy.CancelCalls();
  const ComponentType& type = source.Type();
  // A component that has run holds state of its own, which must not leak into the copy.
  if (type.assign && !source.state_.created) {
    type.assign(copy, source);
    return;
  }
  void* from = const_cast<void*>(dynamic_cast<const void*>(&source));
  // Only described fields are copied on this path; other members keep the values that the copy
  // already has.
  for (const FieldInfo& field : type.describe().fields) {
    field.type->copy(field.In(dynamic_cast<void*>(&copy)), field.In(from));
  }
}

void Copier::RedirectRefs(Object& copy) {
  for (Component* component : copy.components_) {
    component->Type().describe().VisitRefs(dynamic_cast<void*>(component), &Redirect);
  }
  for (Object* child : copy.children_) RedirectRefs(*child);
}

void Copier::Redirect(RefBase& ref) {
  Entity* target = ref.handle_.Target();
  // A reference that is empty or leads outside the copied tree stays as it is.
  if (!target || !target->twin_) return;
  // Twins are of one class, so whichever base the reference points at lies at the same offset in both.
  const ptrdiff_t offset = static_cast<char*>(ref.pointer_) - reinterpret_cast<char*>(target);
  // A reference to a base 16 bytes into the source ends up 16 bytes into the twin.
  ref.pointer_ = reinterpret_cast<char*>(target->twin_) + offset;
  ref.handle_ = target->twin_->handle_;
}

void Copier::ForgetTwins(const Object& source) {
  source.twin_ = nullptr;
  for (const Component* component : source.components_) component->twin_ = nullptr;
  for (const Object* child : source.children_) ForgetTwins(*child);
}

}  // namespace ember
