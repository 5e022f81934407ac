#pragma once

namespace host {

/// Each frame reads memory from all over the heap: the display tree, the texture caches, the pictures themselves. With
/// small pages the processor spends much of a frame finding where they lie. glibc keeps its heap on huge pages when
/// asked before the process starts, so on Linux this starts the program once more, asking. It returns when that is
/// done already, when the environment tunes the allocator in some other way, or when it cannot start again.
void startOnHugePages(char** argv);

} // namespace host
