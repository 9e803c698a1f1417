// Memory that runs out in the middle of a change: the controller leaves the tab as it was
// before, its history included, and says so by the bad_alloc it passes on. One allocation
// fails, each in turn, until the change needs no more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <new>
#include <string>

#include "demo/heap_demo.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "test_support/heap_checker.h"
#include "test_support/heap_test_support.h"

namespace {

// Allocations left before the one that fails; negative: none fails.
long allocationsLeft = -1;

}  // namespace

void* operator new(std::size_t size) {
  if (allocationsLeft == 0) {
    allocationsLeft = -1;
    throw std::bad_alloc();
  }
  if (allocationsLeft > 0) --allocationsLeft;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

// The replacements pair malloc with free themselves; g++ sees only the names new and free
// once it inlines them, and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace heapdemo::testing {
namespace {

struct Change {
  const char* name;
  std::function<Outcome(HeapDemo&)> run;
};

class MemoryFailureTest : public ::testing::TestWithParam<HeapKind> {};

TEST_P(MemoryFailureTest, EveryChangeThatRunsOutLeavesTheTabAsItWas) {
  const HeapKind kind = GetParam();
  const Change changes[] = {
      {"add", [](HeapDemo& d) { return d.addKey(7); }},
      {"delete-min", [](HeapDemo& d) { return d.deleteMinKey(); }},
      {"fill", [](HeapDemo& d) { return d.fill(300, 1000, 5); }},
      {"list",
       [](HeapDemo& d) {
         return d.addKeys({4, 400, 40});
       }},
      {"undo", [](HeapDemo& d) { return d.undo(); }},
      {"clear", [](HeapDemo& d) { return d.clear(); }},
  };
  for (const Change& change : changes) {
    HeapDemo demo(0);
    demo.selectKind(static_cast<std::int32_t>(kind));
    demo.fill(200, 1000, 3);
    demo.deleteMinKey();
    const std::string before = heapText(*demo.selectedHeap(), kind);
    const std::size_t standing = demo.history(demo.selectedKind()).sinceClear().size();
    int failures = 0;
    for (long left = 0;; ++left) {
      allocationsLeft = left;
      try {
        change.run(demo);
        allocationsLeft = -1;
        break;
      } catch (const std::bad_alloc&) {
        allocationsLeft = -1;
        ++failures;
      }
      ASSERT_EQ(heapText(*demo.selectedHeap(), kind), before) << change.name << " at " << left;
      ASSERT_EQ(demo.history(demo.selectedKind()).sinceClear().size(), standing) << change.name;
      ASSERT_EQ(HeapChecker::check(*demo.selectedHeap()), "") << change.name;
    }
    EXPECT_GT(failures, 0) << change.name;
  }
}

// Steps made again by replay when memory runs out are made at the next call, whole.
TEST_P(MemoryFailureTest, StepsThatCannotBeMadeNowAreMadeLater) {
  const HeapKind kind = GetParam();
  HeapDemo whole(std::numeric_limits<std::size_t>::max());
  HeapDemo bounded(0);
  for (HeapDemo* demo : {&whole, &bounded}) {
    demo->selectKind(static_cast<std::int32_t>(kind));
    demo->fill(1500, 1000, 3);
    demo->deleteMinKey();
  }
  const std::string before = heapText(*bounded.selectedHeap(), kind);
  // The first allocation fails: rebuilding the steps needs at least one. The failure is
  // caught here, before the assertion, which allocates too.
  bool threw = false;
  allocationsLeft = 0;
  try {
    bounded.lastOperation(bounded.selectedKind());
  } catch (const std::bad_alloc&) {
    threw = true;
  }
  allocationsLeft = -1;
  EXPECT_TRUE(threw);
  EXPECT_EQ(heapText(*bounded.selectedHeap(), kind), before);
  EXPECT_EQ(bounded.lastOperation(bounded.selectedKind())->steps.size(),
            whole.lastOperation(whole.selectedKind())->steps.size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MemoryFailureTest, ::testing::ValuesIn(allKinds()),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace heapdemo::testing
