#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace heapdemo::bench {
namespace {

std::size_t live = 0;

// Each block carries its size in front, so that unsized deletes can be counted too. The
// prefix keeps the alignment that operator new promises.
constexpr std::size_t kPrefix = alignof(std::max_align_t);

void* allocate(std::size_t size) {
  void* block = std::malloc(size + kPrefix);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  live += size;
  return static_cast<char*>(block) + kPrefix;
}

void release(void* pointer) noexcept {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - kPrefix;
  live -= *static_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

std::size_t liveBytes() {
  return live;
}

}  // namespace heapdemo::bench

void* operator new(std::size_t size) {
  return heapdemo::bench::allocate(size);
}
void* operator new[](std::size_t size) {
  return heapdemo::bench::allocate(size);
}
void operator delete(void* pointer) noexcept {
  heapdemo::bench::release(pointer);
}
void operator delete[](void* pointer) noexcept {
  heapdemo::bench::release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
  heapdemo::bench::release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
  heapdemo::bench::release(pointer);
}
