#pragma once

#include <cstddef>

namespace heapdemo::bench {

// Bytes currently allocated through the global operator new of this program, which the
// counter replaces. Single-threaded use only.
std::size_t liveBytes();

}  // namespace heapdemo::bench
