#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace ember {

/// The static that names the one instance of a kind, such as the menu's controller or the music player:
/// `static inline Single<Music> THIS;`. It reads as a `Ref`, and like one it reads as none once its instance is gone.
///
/// Scenes loaded close together bring two instances of a kind along for a while, and the hooks of the one on its way
/// out may still run then: a late answer, a delayed call, a hook that game code calls again. So that every caller
/// reaches the instance that lives on, the static is taken by one of two rules, never by plain assignment:
/// - `Claim`, where the newest instance serves (the controller of the menu that was loaded last, a battle's ship): it
///   takes the static from an older instance, but never from a younger one that is switched on.
/// - `Keep`, where the first instance serves and a later one is a duplicate that removes itself (the services that
///   outlive scenes): it takes the static only while no instance holds it, and keeps its object across scene loads.
/// Under both, an instance that is on its way out (destroyed when this frame ends) is passed over: it takes nothing,
/// and it keeps nobody out.
template <class T>
class Single : public Ref<T> {
 public:
  Single() = default;
  Single(const Single&) = delete;
  Single& operator=(const Single&) = delete;

  /// Answers whether `candidate` holds the static now.
  bool Claim(T& candidate) {
    if (*this == &candidate) return true;
    if (IsGoing(candidate) || IsHeldByYoungerThan(candidate)) return false;
    Hold(candidate);
    return true;
  }

  /// By an instance that is not on its way out.
  bool IsHeld() const { return this->get() && !IsGoing(*this->get()); }

  /// Answers whether `candidate` holds the static now; if not, it is a duplicate.
  bool Keep(T& candidate) {
    if (IsHeld()) return *this == &candidate;
    if (IsGoing(candidate)) return false;
    Hold(candidate);
    candidate.object().KeepAcrossScenes();
    return true;
  }

 private:
  static bool IsGoing(const T& instance) { return instance.IsDestroyed() || instance.object().IsGoing(); }
  /// By one that is switched on and was made later, since serials rise with every creation.
  bool IsHeldByYoungerThan(const T& candidate) const {
    const T* holder = this->get();
    return holder && holder->IsLive() && !IsGoing(*holder) && holder->Serial() > candidate.Serial();
  }

  void Hold(T& candidate) { static_cast<Ref<T>&>(*this) = Ref<T>(&candidate); }
};

}  // namespace ember
