#pragma once

namespace host {

/// Each frame reads the display tree, the texture caches and the pictures from all over the heap, and with small
/// pages much of a frame goes in finding where they lie. Called first thing, this gives the heap room for all that a
/// game holds and asks the system to keep that room on huge pages, where it has them. Nothing else is changed.
void keepHeapOnHugePages();

} // namespace host
