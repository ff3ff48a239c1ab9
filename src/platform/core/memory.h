#pragma once

// Loading a scene needs much memory in passing. Left to itself, the C library would keep it.
namespace fangrove {

/// Has large blocks come straight from the system, and so go straight back, and has every thread
/// share one heap. Call it first thing, before any thread starts: the graphics driver starts
/// dozens, and each that begins with a heap of its own keeps it.
void KeepHeapSmall();
void ReturnFreeMemory();

} // namespace fangrove
