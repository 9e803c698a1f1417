#pragma once

#include <string>
#include <string_view>

#include "demo/heap_demo.h"

namespace heapdemo {

// The heapdemo-cli script that rebuilds every tab's heap of demo from a fresh start: the
// version comment (scriptVersionComment), a comment line "# heapdemo demonstration, saved
// <savedAt>", then for each kind in tab
// order that has standing changes its tab line and one line per change (add, fill,
// deletemin, increase, decrease, clear; undone changes are left out), and at the end the
// tab line of the selected kind when one is selected. Replayed, it gives the same show on
// every tab. A list too long for one script line is written as several add lines, which
// insert the same keys in the same order. O(the standing changes and their keys).
std::string demonstrationScript(const HeapDemo& demo, std::string_view savedAt);

}  // namespace heapdemo
