// The line of pseudocode every frame names, over random operations of every kind, against a
// saved table: small heaps, heaps beyond a thousand elements, empty heaps, and the
// selection's decrease and delete on the kinds that offer them. The table was written when
// the lines were first reported by the engines, from the frames as they were placed before,
// so a change to an engine's labels or to the trace's fixed lines shows here as a row.
// With HEAPDEMO_WRITE_TRACE_LINES=FILE the test writes the table instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "demo/heap_demo.h"
#include "demo/operation_trace.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

// Random operations on a heap of the kind filled with fill keys; visit sees each
// operation's record, its trace and its number in the run.
using Visit = std::function<void(const OperationRecord&, const OperationTrace&, int)>;
void runKind(HeapKind kind, std::uint32_t seed, std::uint32_t fill, int operations,
             const Visit& visit) {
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
    const OperationTrace trace(*demo.selectedHeap(), kind, *record);
    visit(*record, trace, op);
  }
}

// Every kind: empty, small and large heaps.
void runEveryKind(const std::function<void(const HeapKindInfo&, std::uint32_t)>& begin,
                  const Visit& visit) {
  for (const HeapKindInfo& info : heapKinds()) {
    const std::uint32_t seeds[] = {7, 11, 13};
    const std::uint32_t fills[] = {0, 25, 1500};
    const int operations[] = {300, 200, 60};
    for (int run = 0; run < 3; ++run) {
      begin(info, fills[run]);
      runKind(info.kind, seeds[run], fills[run], operations[run], visit);
    }
  }
}

// One row per operation: the kind, the operation's number in the run, and the frames' lines.
std::string table() {
  std::ostringstream out;
  std::string_view word;
  std::uint32_t fill = 0;
  runEveryKind(
      [&](const HeapKindInfo& info, std::uint32_t filled) {
        word = info.word;
        fill = filled;
      },
      [&](const OperationRecord&, const OperationTrace& trace, int op) {
        out << word << ' ' << fill << ' ' << op << ':';
        for (std::size_t i = 0; i < trace.frameCount(); ++i) out << ' ' << trace.frame(i).line;
        out << '\n';
      });
  return out.str();
}

// The engines name the line of every step they report, within the pseudocode they name,
// and one pseudocode for all the steps of an operation.
TEST(TraceLines, EveryStepNamesALineOfItsOperationsPseudocode) {
  std::string_view word;
  runEveryKind([&](const HeapKindInfo& info, std::uint32_t) { word = info.word; },
               [&](const OperationRecord& record, const OperationTrace&, int op) {
                 const Pseudocode* code = record.steps.empty() ? nullptr : record.steps[0].code;
                 for (const HeapStep& step : record.steps) {
                   ASSERT_NE(step.code, nullptr) << word << " operation " << op;
                   EXPECT_EQ(step.code, code) << word << " operation " << op;
                   EXPECT_GE(step.line, 1) << word << " operation " << op;
                   EXPECT_LE(step.line, step.code->lines.size()) << word << " operation " << op;
                 }
               });
}

// A find-min that only reads the minimum reports no step, yet its frames show the kind's
// find-min code: the code the same operation names through its step on an empty heap.
TEST(TraceLines, AnOperationWithoutStepsShowsItsKindsCode) {
  for (const HeapKindInfo& info : heapKinds()) {
    HeapDemo demo;
    demo.selectKind(info.index());
    const auto traceOfFindMin = [&] {
      demo.findMinKey();
      const OperationRecord* record = demo.lastOperation(info.index());
      EXPECT_NE(record, nullptr) << info.word;
      return record;
    };
    const OperationRecord* empty = traceOfFindMin();
    if (empty == nullptr) continue;
    ASSERT_FALSE(empty->steps.empty()) << info.word;
    const Pseudocode* named = empty->steps.front().code;
    demo.fill(30, 1000, 5);
    const OperationRecord* record = traceOfFindMin();
    if (record == nullptr) continue;
    const OperationTrace trace(*demo.selectedHeap(), info.kind, *record);
    EXPECT_EQ(&trace.pseudocode(), named) << info.word;
  }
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
