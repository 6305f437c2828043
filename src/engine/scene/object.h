#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/argument.h"
#include "engine/scene/chain.h"
#include "engine/scene/ref.h"

namespace ember {

class Component;
struct ComponentType;
struct Label;
struct PoolTicket;

/// A node of the scene or of a template: a name, a pose, children and components.
class Object final : public Entity {
 public:
  /// A new, empty, active object in the scene.
  static Object& Create(std::string_view name, Object* parent = nullptr);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  const std::string& Name() const;
  void SetName(std::string_view name);
  /// Empty when the object has no tag.
  const std::string& Tag() const;
  bool HasTag(std::string_view tag) const { return Tag() == tag; }
  void SetTag(std::string_view tag);
  int Layer() const { return layer_; }
  bool IsOnLayer(std::string_view name) const;
  void SetLayer(int layer);
  /// Such as "/hud/pause".
  std::string Path() const;

  /// The object's own switch.
  bool IsActiveSelf() const { return activeSelf_; }
  /// In the scene, and switched on through all its ancestors.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  bool IsTemplate() const { return !inScene_; }
  /// Lets the object's root, with its subtree, survive scene loads.
  void KeepAcrossScenes() { Root().persistent_ = true; }
  /// Destroyed, being destroyed, or to be destroyed when this frame ends, by itself or with an ancestor.
  bool IsGoing() const;

  Object* Parent() const { return parent_; }
  Object& Root();
  const std::vector<Object*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws for an index out of range.
  Object& Child(int index) const;
  /// By name or by a path such as "bar/fill", inactive ones included. Null when there is none.
  Object* FindChild(std::string_view path) const;
  bool IsWithin(const Object& ancestorOrSelf) const;
  /// Attaches as the last child, or makes this a root.
  void SetParent(Object* parent, bool keepWorldPose = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  Vec3 LocalPosition() const { return pose_.position; }
  Vec3 Position() const { return parent_ ? WithZ(World().origin, worldZ()) : pose_.position; }
  void SetLocalPosition(Vec3 position) { ChangePose().position = position; }
  void SetPosition(Vec3 position) { SetLocalPosition(parent_ ? ToParentSpace(position) : position); }
  /// The two-dimensional setters keep z.
  void SetLocalPosition(Vec2 position) { SetLocalPosition(WithZ(position, pose_.position.z)); }
  void SetPosition(Vec2 position) { SetPosition(WithZ(position, Position().z)); }
  /// Moves along the world's axes.
  void Move(Vec2 offset) { SetPosition(Position() + WithZ(offset)); }
  /// Moves along the object's own, turned, axes.
  void MoveLocally(Vec2 offset) { Move(Right() * offset.x + Up() * offset.y); }

  /// Degrees, counter-clockwise, as they were set: not wrapped into 0 to 360.
  float LocalAngle() const { return pose_.angle; }
  float Angle() const { return parent_ ? parent_->Angle() + pose_.angle : pose_.angle; }
  void SetLocalAngle(float degrees);
  void SetAngle(float degrees) { SetLocalAngle(parent_ ? degrees - parent_->Angle() : degrees); }
  void Turn(float degrees) { SetLocalAngle(pose_.angle + degrees); }
  Vec2 Right() const { return parent_ ? Direction(Angle()) : pose_.right; }
  Vec2 Up() const {
    const Vec2 right = Right();
    return {-right.y, right.x};
  }
  /// Degrees about the object's own x and y axes. Seen from above, they only foreshorten or mirror it.
  Vec2 Tilt() const { return pose_.tilt; }
  void SetTilt(Vec2 degrees) { ChangePose().tilt = degrees; }

  Vec2 LocalScale() const { return pose_.scale; }
  Vec2 Scale() const { return parent_ ? parent_->Scale() * pose_.scale : pose_.scale; }
  void SetLocalScale(Vec2 scale) { ChangePose().scale = scale; }
  void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }

  /// From the object's space to its parent's.
  Affine Local() const;
  /// From the object's space to the world.
  const Affine& World() const {
    if (worldStale_) RefreshWorld();
    return world_;
  }

  const std::vector<Component*>& Components() const { return components_; }

  /// The first component that is a `T` (a class or an interface), or null.
  template <class T>
  T* TryGet() const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  /// Throws when there is none.
  template <class T>
  T& Get() const {
    T* found = TryGet<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }
  /// Searches this object, then its descendants depth first; those switched off only on request.
  template <class T>
  T* InChildren(bool includeInactive = false) const {
    if (T* found = TryGet<T>()) return found;
    for (const Object* child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (T* found = child->InChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> AllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    ForEachInChildren<T>([&all](T& found) { all.emplace_back(found); }, includeInactive);
    return all;
  }
  /// Allocates nothing; `visit` must not attach or detach anything.
  template <class T, class Visit>
  void ForEachInChildren(const Visit& visit, bool includeInactive = false) const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) visit(*found);
    }
    for (const Object* child : children_) {
      if (includeInactive || child->activeSelf_) child->ForEachInChildren<T>(visit, includeInactive);
    }
  }
  /// Searches this object, then its ancestors.
  template <class T>
  T* InParents() const {
    if (T* found = TryGet<T>()) return found;
    return parent_ ? parent_->InParents<T>() : nullptr;
  }

  /// On an active object the new component's `OnCreate` and `OnEnable` run inside this call.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(typeid(T)));
  }
  Component& Add(const std::type_info& id);

  /// Runs the action of that name on every component that has one.
  void SendMessage(std::string_view action, const Argument& argument = {});
  /// The same for this object and each of its ancestors.
  void SendMessageUpwards(std::string_view action, const Argument& argument = {});

 private:
  friend class Builder;
  friend class Copier;
  friend class Directory;
  friend class Lifecycle;
  friend class Pool;

  struct Pose {
    Vec3 position{};
    float angle = 0;
    Vec2 right{1, 0};  ///< The cosine and sine of the angle.
    Vec2 scale{1, 1};
    Vec2 tilt{};
  };

  /// Outside the scene, without a parent.
  explicit Object(std::string_view name);

  Pose& ChangePose() {
    if (!worldStale_) MarkWorldStale();
    return pose_;
  }
  void MarkWorldStale();
  void RefreshWorld() const;
  float worldZ() const { return parent_ ? parent_->worldZ() + pose_.position.z : pose_.position.z; }
  Vec3 ToParentSpace(Vec3 worldPoint) const;
  /// Changes the tree and nothing else: no hook runs.
  void Attach(Object* parent);
  Component& AttachComponent(ComponentType& type);
  [[noreturn]] void ThrowMissing(const std::type_info& id) const;

  Pose pose_;
  mutable Affine world_;
  mutable bool worldStale_ = true;  ///< If set, it is set in all descendants too.
  bool activeSelf_ = true;
  bool active_ = false;
  bool inScene_ = false;
  bool persistent_ = false;
  bool doomed_ = false;  ///< Will be destroyed when this frame ends.
  bool dying_ = false;   ///< Is being destroyed now.
  bool pooled_ = false;  ///< On a template: `Spawn` reuses its copies.
  uint8_t layer_ = 0;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<Component*> components_;
  Label* name_;
  Label* tag_;
  Link<Object> nameLink_;
  Link<Object> tagLink_;
  Link<Object> rootLink_;
  std::unique_ptr<PoolTicket> ticket_;
};

/// Destroys at the end of the frame, or of the frame in which that much game time has passed. None is ignored.
void Destroy(const Ref<Object>& object, float seconds = 0);
void Destroy(const Ref<Component>& component, float seconds = 0);
void DestroyImmediate(const Ref<Object>& object);
void DestroyImmediate(const Ref<Component>& component);

/// Switches an object that may be missing.
inline void SetActive(const Ref<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace ember
