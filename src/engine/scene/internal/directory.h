#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/system.h"

namespace ember {

/// A text that serves as a name or tag, with the objects in the scene that bear it.
struct Label {
  std::string text;
  Chain<Object> named;
  Chain<Object> tagged;
  /// Counts templates too.
  int bearers = 0;
};

/// The indexes that let searches skip most of the scene.
class Directory : public System {
 public:
  /// There is one label for each text, so objects compare and copy them as pointers.
  static Label& Intern(std::string_view text);
  /// Null for a text that nothing has borne lately.
  static const Label* Lookup(std::string_view text);

  /// Forgets the labels that nothing bears any more; some names are never given twice.
  void SceneUnloaded() override;

  void Add(Object& object);
  void Remove(Object& object);
  /// Also moves the object behind the others with these labels.
  static void Relabel(Object& object, Label& name, Label& tag);
  void NoteParent(Object& object);

  Chain<Object> roots;
  int objectCount = 0;
};

}  // namespace ember
