#pragma once

#include <cstdint>

#include "demo/heap_demo.h"

namespace heapdemo::testing {

// Plays a seeded mix of every operation on every tab, the tabs taken in random turns: adds,
// lists, fills, delete-min, find-min, changes at positions one either side of the array (so
// that some are refused), selected-key changes, clear, undo and redo; 600 operations, then
// a random tab is selected. The same seed always plays the same demonstration, which the
// script differentials across front ends rely on.
void playRandomly(HeapDemo& demo, std::uint32_t seed);

}  // namespace heapdemo::testing
