// The line of pseudocode every frame names, over random operations of every kind, against a
// saved table: small heaps, heaps beyond a thousand elements, empty heaps, and the
// selection's decrease and delete on the kinds that offer them. The table was written when
// the lines were first reported by the engines, from the frames as they were placed before,
// so a change to an engine's labels or to the trace's fixed lines shows here as a row.
// With HEAPDEMO_WRITE_TRACE_LINES=FILE the test writes the table instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "demo/heap_demo.h"
#include "demo/operation_trace.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

// One row per operation: the kind, the operation's number in the run, and the frames' lines.
void runKind(HeapKind kind, std::uint32_t seed, std::uint32_t fill, int operations,
             std::ostream& out) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(kind));
  if (fill > 0) demo.fill(fill, 100000, seed);
  std::mt19937 random(seed);
  const auto below = [&](std::uint32_t n) { return static_cast<std::uint32_t>(random() % n); };
  const HeapKindInfo& info = heapKindInfo(kind);
  for (int op = 0; op < operations; ++op) {
    const std::vector<Key> keys = sortedKeys(*demo.selectedHeap(), kind);
    const auto size = static_cast<std::uint32_t>(keys.size());
    const std::uint32_t choice = below(10);
    if (choice < 4 || size == 0) {
      demo.addKey(1 + below(size > 40 ? 100000 : 60));
    } else if (choice < 6) {
      demo.deleteMinKey();
    } else if (choice == 6) {
      demo.findMinKey();
    } else if (info.changesByPosition) {
      // Positions beyond the heap and deltas that do not fit are refused, and traced as well.
      const std::uint32_t position = 1 + below(size + 1);
      if (choice < 9)
        demo.decreaseKeyAt(position, 1 + below(40));
      else
        demo.increaseKeyAt(position, below(20) == 0 ? 0xffffffffu : 1 + below(40));
    } else if (info.changesBySelection) {
      const Key key = keys[below(size)];
      demo.selectKey(key, 1);
      if (choice < 9)
        demo.decreaseSelected(1 + below(key + 3));
      else
        demo.deleteSelected();
    } else {
      demo.deleteMinKey();
    }
    const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(kind));
    if (record == nullptr) continue;
    OperationTrace trace(*demo.selectedHeap(), kind, *record);
    out << info.word << ' ' << fill << ' ' << op << ':';
    for (std::size_t i = 0; i < trace.frameCount(); ++i) out << ' ' << trace.frame(i).line;
    out << '\n';
  }
}

std::string table() {
  std::ostringstream out;
  for (const HeapKindInfo& info : heapKinds()) {
    runKind(info.kind, 7, 0, 300, out);
    runKind(info.kind, 11, 25, 200, out);
    runKind(info.kind, 13, 1500, 60, out);
  }
  return out.str();
}

TEST(TraceLines, EveryFrameNamesTheLineOfTheSavedTable) {
  const std::string made = table();
  if (const char* path = std::getenv("HEAPDEMO_WRITE_TRACE_LINES")) {
    std::ofstream(path) << made;
    GTEST_SKIP() << "wrote " << path;
  }
  std::ifstream in(HEAPDEMO_TRACE_LINES);
  ASSERT_TRUE(in) << HEAPDEMO_TRACE_LINES;
  std::stringstream saved;
  saved << in.rdbuf();
  // Row by row, so that a failure names the operation.
  std::istringstream want(saved.str());
  std::istringstream got(made);
  std::string a;
  std::string b;
  int row = 0;
  while (std::getline(want, a)) {
    ++row;
    ASSERT_TRUE(std::getline(got, b)) << "row " << row << " missing: " << a;
    ASSERT_EQ(b, a) << "row " << row;
  }
  EXPECT_FALSE(std::getline(got, b)) << "a row beyond the table: " << b;
}

}  // namespace
}  // namespace heapdemo::testing
