#pragma once

#include <vector>

#include "engine/content/node.h"

namespace ember {

class Builder;
class Component;
class Object;

/// Turns the references that content writes into objects, seen from the object whose settings are being read:
///
///     .   child/grandchild   ../sibling      relative to that object
///     /root/child                            from the scene's roots
///     ^   ^/child                            from the top object of the file in which the reference is written
///     $name   $name/child                    the one object of that name under that top object
///     effects/explosion                      a template, when no child has that path
///     grid/*   grid/*/label                  in a list: every child, in order
///     path:Type                              the component of that type, where the setting leaves the type open
class Reader {
 public:
  /// For data outside any object, which can refer to templates only.
  Reader() = default;
  Reader(Builder& builder, Object& owner) : builder_(&builder), owner_(&owner) {}

  /// The reference must name exactly one object.
  Object& Resolve(const Node& reference) const;
  std::vector<Object*> ResolveAll(const Node& reference) const;
  Component& ResolveComponent(const Node& reference, bool (*matches)(const Component&), const std::type_info& id) const;
  /// A list of single references in place of one that contains `*`.
  std::vector<Node> Spread(const Node& reference) const;

 private:
  Builder* builder_ = nullptr;
  Object* owner_ = nullptr;
};

}  // namespace ember
