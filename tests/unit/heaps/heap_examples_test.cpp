#include <gtest/gtest.h>
#include "heaps/heap_text.h"
#include "heaps/binomial_heap.h"
TEST(Smoke, Binomial) {
  heapdemo::BinomialHeap h;
  for (unsigned k : {4u, 7u, 2u, 9u, 1u, 8u, 3u}) h.insert(k);
  EXPECT_EQ(heapdemo::heapText(h, heapdemo::HeapKind::Binomial), "2 (4 (7), 9), 1 (8), 3");
}
