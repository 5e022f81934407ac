#pragma once

namespace host {

/// Puts back the signals that a launcher may leave ignored or blocked through exec, so that interrupting or
/// terminating ends the program, and a child's id stays the program's until it reaps it. Called before anything
/// starts, first thing in `main` after the heap.
void setUpSignals();

} // namespace host
