#pragma once

namespace ember {

/// A place in a `Chain`. Links are never copied along with what holds them.
template <class T>
struct Link {
  Link() = default;
  Link(const Link&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it assigns nothing, so assigning a link to itself is harmless.
  Link& operator=(const Link&) { return *this; }

  T* item = nullptr;  ///< Null while the link is in no chain.
  Link* previous = nullptr;
  Link* next = nullptr;
};

/// A list, oldest first, whose items carry their own links, so that joining and leaving allocate nothing.
template <class T>
struct Chain {
  void Append(Link<T>& link, T& item) {
    link.item = &item;
    link.previous = last;
    link.next = nullptr;
    (last ? last->next : first) = &link;
    last = &link;
  }

  void Remove(Link<T>& link) {
    if (!link.item) return;
    (link.previous ? link.previous->next : first) = link.next;
    (link.next ? link.next->previous : last) = link.previous;
    link.item = nullptr;
  }

  Link<T>* first = nullptr;
  Link<T>* last = nullptr;
};

}  // namespace ember
