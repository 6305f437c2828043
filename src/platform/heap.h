#pragma once

namespace ember {

/// Sets the C library's heap up for a game, once. The first touch of each page of memory costs more than decoding a
/// picture into it does, so the heap begins with large pages and keeps what is freed for the next scene.
void PrepareHeap();

}  // namespace ember
