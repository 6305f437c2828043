/*
 * Keeps the object tree: parents and children, labels, and the components that an object carries.
 * Attach and AttachComponent change only the structure, so that trees can be built outside the
 * scene, while Create, SetParent and Add also tell the scene. Directory then files the object
 * anew, and Lifecycle works out what is active and runs the hooks.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/faults.h"
#include "engine/scene/internal/directory.h"
#include "engine/scene/internal/lifecycle.h"
#include "engine/scene/internal/pool.h"
#include "engine/scene/internal/type_name.h"
#include "engine/scene/layers.h"

namespace ember {

Object::Object(std::string_view name) : name_(&Directory::Intern(name)), tag_(&Directory::Intern("")) {
  // Counted from the start, in or out of the scene, so that SceneUnloaded cannot drop a label this
  // object still points to.
  ++name_->bearers;
  ++tag_->bearers;
}

Object::~Object() {
  --name_->bearers;
  --tag_->bearers;
}

Object& Object::Create(std::string_view name, Object* parent) {
  auto* object = new Object(name);
  object->Attach(parent);
  // Without a parent the object enters the scene as a root. Under a tree that is still outside, it
  // waits until that tree is introduced.
  if (!parent || parent->inScene_) Use<Lifecycle>().Introduce(*object);
  return *object;
}

const std::string& Object::Name() const { return name_->text; }
void Object::SetName(std::string_view name) { Directory::Relabel(*this, Directory::Intern(name), *tag_); }
const std::string& Object::Tag() const { return tag_->text; }
void Object::SetTag(std::string_view tag) { Directory::Relabel(*this, *name_, Directory::Intern(tag)); }
bool Object::IsOnLayer(std::string_view name) const { return Layers::Name(layer_) == name; }

void Object::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::Count()) throw std::out_of_range("no layer " + std::to_string(layer));
  layer_ = static_cast<uint8_t>(layer);
}

std::string Object::Path() const { return (parent_ ? parent_->Path() : "") + "/" + Name(); }

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // This is only the object's own wish. Whether it is active also depends on its ancestors, which
  // Refresh takes into account.
  activeSelf_ = active;
  Use<Lifecycle>().Refresh(*this);
}

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

bool Object::IsGoing() const {
  // Destruction takes whole subtrees, so a condemned ancestor counts as much as the object itself.
  for (const Object* object = this; object; object = object->parent_) {
    if (object->IsDestroyed() || object->doomed_ || object->dying_) return true;
  }
  return false;
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(Path() + " has no child " + std::to_string(index));
  return *children_[index];
}

Object* Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->Name() != path.substr(0, slash)) continue;
    // For "arm/hand", a child named arm is asked for hand. If it has none, later children named
    // arm get their turn.
    if (Object* found = slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1)))
      return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestorOrSelf) const {
  return this == &ancestorOrSelf || (parent_ && parent_->IsWithin(ancestorOrSelf));
}

void Object::Attach(Object* parent) {
  if (parent && parent->IsDestroyed()) throw std::logic_error("attached " + Name() + " to a destroyed object");
  // Attaching to the same parent again therefore moves the object to the end of the children.
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  ChangePose();
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (IsDestroyed()) return;
  // A parent from the object's own subtree would close a cycle, and one on the other side of the
  // scene's border would make inScene_ wrong.
  if (parent && (parent->IsWithin(*this) || parent->inScene_ != inScene_)) {
    throw std::logic_error(Path() + " cannot become a child of " + parent->Path());
  }
  const bool restorePose = keepWorldPose && parent != parent_;
  // The world pose is read before Attach changes the parent it is derived from.
  const Vec3 position = Position();
  const float angle = Angle();
  const Vec2 scale = Scale();
  Attach(parent);
  if (restorePose) {
    SetPosition(position);
    SetAngle(angle);
    const Vec2 outer = parent ? parent->Scale() : Vec2{1};
    // A world scale of 6 under a parent of scale 2 needs a local scale of 3. Under a scale of 0 no
    // local scale could restore it, so it is left alone.
    if (outer.x != 0 && outer.y != 0) SetLocalScale(scale / outer);
  }
  Use<Directory>().NoteParent(*this);
  // Comes last, because it may run hooks, which should find the tree and the chain of roots in
  // agreement.
  Use<Lifecycle>().Refresh(*this);
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_ || IsDestroyed()) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts among the others, since the object was taken out first: moving A to 1 in A,
  // B, C gives B, A, C. Values out of range mean the first or last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Component& Object::AttachComponent(ComponentType& type) {
  if (!type.create) throw std::logic_error(std::string(type.name) + " is abstract");
  Component* component = type.create();
  // Set only after the constructor has run, so a component's constructor cannot reach its object
  // yet.
  component->state_.object = this;
  component->state_.type = &type;
  components_.push_back(component);
  return *component;
}

Component& Object::Add(const std::type_info& id) {
  if (IsDestroyed()) throw std::logic_error("added a component to the destroyed " + Name());
  Component& component = AttachComponent(ComponentType::Of(id));
  // Outside the scene the component is only listed here, and Register takes it in together with
  // its tree.
  if (inScene_) Use<Lifecycle>().Introduce(component);
  return component;
}

void Object::ThrowMissing(const std::type_info& id) const {
  throw std::logic_error(Path() + " has no " + TypeName(id));
}

void Object::SendMessage(std::string_view action, const Argument& argument) {
  // By index, because an action may add or remove components.
  for (size_t i = 0; i < components_.size() && !IsDestroyed(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = components_[i];
    Guarded(component, [&] { component->CallAction(action, argument); });
  }
}

void Object::SendMessageUpwards(std::string_view action, const Argument& argument) {
  // The parent is read after the actions have run, so if one of them moves the object, the message
  // climbs from its new place.
  for (Object* object = this; object; object = object->parent_) object->SendMessage(action, argument);
}

}  // namespace ember
