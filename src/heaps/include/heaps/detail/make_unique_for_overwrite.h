#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace heapdemo {

// An array whose elements are default-initialised, so that a pool's untouched records cost
// neither writes nor memory pages. The standard one where the library has it; libc++ 13 (the
// one of Debian's emscripten) lacks it, and there a plain new[] of the same meaning stands in.
#if defined(__cpp_lib_smart_ptr_for_overwrite)
using std::make_unique_for_overwrite;
#else
// Allocates `size` default-initialised elements of T; O(1) for a trivially constructible T.
template <class T>
requires std::is_unbounded_array_v<T> std::unique_ptr<T> make_unique_for_overwrite(
    std::size_t size) {
  return std::unique_ptr<T>(new std::remove_extent_t<T>[size]);
}
#endif

}  // namespace heapdemo
