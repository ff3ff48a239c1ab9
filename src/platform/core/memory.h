#pragma once

// Loading a scene needs much memory in passing. Left to itself, the C library would keep it.
namespace fangrove {

/// Has large blocks come straight from the system, and so go straight back.
void KeepHeapSmall();
void ReturnFreeMemory();

} // namespace fangrove
