#pragma once

#include <cstddef>

namespace host {

/// Sets the allocator up for pictures, which are large, come and go, and are of every size. Called before anything
/// is allocated that lasts, first thing in `main`.
void setUpHeap();

/// Gives the system back the pages that freed pictures and lines of text leave in the heap. It may take a few
/// milliseconds, so it is done between frames.
void giveBackFreedPages();

} // namespace host
