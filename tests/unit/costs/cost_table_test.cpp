#include "costs/cost_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "heaps/heap_text.h"

namespace heapdemo {
namespace {

// ---- Φ recomputed from the text form, independently of the library ----

struct TextNode {
  std::uint64_t key = 0;
  bool marked = false;
  std::vector<TextNode> children;
  double size = 1;
};

// Reads "k (c, c), k*" into a forest.
class TextForest {
 public:
  explicit TextForest(const std::string& text) : text(text) {
    while (at < text.size()) {
      roots.push_back(node());
      if (at < text.size()) expect(", ");
    }
  }
  std::vector<TextNode> roots;

 private:
  TextNode node() {
    TextNode n;
    std::size_t digits = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
      n.key = n.key * 10 + static_cast<std::uint64_t>(text[at++] - '0');
      ++digits;
    }
    EXPECT_GT(digits, 0U) << "no key at " << at << " of " << text;
    if (at < text.size() && text[at] == '*') {
      n.marked = true;
      ++at;
    }
    if (text.compare(at, 2, " (") == 0) {
      at += 2;
      for (;;) {
        n.children.push_back(node());
        n.size += n.children.back().size;
        if (at < text.size() && text[at] == ')') {
          ++at;
          break;
        }
        expect(", ");
      }
    }
    return n;
  }
  void expect(const char* what) {
    ASSERT_EQ(text.compare(at, 2, what), 0) << "at " << at << " of " << text;
    at += 2;
  }
  const std::string& text;
  std::size_t at = 0;
};

double textPotential(const std::string& text, HeapKind kind) {
  const TextForest forest(text);
  double phi = 0;
  std::vector<const TextNode*> pending;
  for (const TextNode& root : forest.roots) {
    pending.push_back(&root);
    if (kind == HeapKind::Binomial) phi += 1;
    if (kind == HeapKind::LazyFibonacci) phi += 2;  // a root: 2 units
    if (kind == HeapKind::Pairing) phi += 2 * std::log2(root.size);
  }
  while (!pending.empty()) {
    const TextNode* const n = pending.back();
    pending.pop_back();
    if (kind == HeapKind::LazyFibonacci && n->marked) phi += 4;
    if (kind == HeapKind::Skew && n->children.size() == 2 &&
        n->children[1].size > n->children[0].size)
      phi += 2;
    if (kind == HeapKind::Pairing) {
      double after = 0;
      for (std::size_t j = n->children.size(); j-- > 0;) {
        after += n->children[j].size;
        phi += 2 * std::log2(after);
      }
    }
    for (const TextNode& child : n->children) pending.push_back(&child);
  }
  return phi;
}

// ---- random histories ----

// Keys of the selected heap as the text form lists them.
std::vector<std::uint64_t> keysOf(const HeapDemo& demo) {
  std::vector<std::uint64_t> keys;
  const std::string text = heapText(*demo.selectedHeap(), *heapKindFromIndex(demo.selectedKind()));
  std::uint64_t key = 0;
  bool inKey = false;
  for (const char c : text + ' ') {
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      key = key * 10 + static_cast<std::uint64_t>(c - '0');
      inKey = true;
    } else if (inKey) {
      keys.push_back(key);
      key = 0;
      inKey = false;
    }
  }
  return keys;
}

// A history mixing every change the kind offers, undo and redo among them; decreases and
// deletes are frequent enough to cut, mark and cascade.
void randomHistory(HeapDemo& demo, std::int32_t kind, std::uint32_t seed, int steps) {
  std::mt19937 random(seed);
  const KindOffers offers = HeapDemo::offers(kind);
  demo.selectKind(kind);
  const auto below = [&](std::uint32_t n) {
    return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(random);
  };
  for (int i = 0; i < steps; ++i) {
    const std::uint32_t choice = below(100);
    if (choice < 30) {
      demo.addKey(below(1000));
    } else if (choice < 33) {
      demo.fill(1 + below(40), 999, below(1000));
    } else if (choice < 35) {
      demo.addKeys({below(50), below(50), below(50)});
    } else if (choice < 55) {
      demo.deleteMinKey();
    } else if (choice < 75) {
      const std::vector<std::uint64_t> keys = keysOf(demo);
      if (keys.empty()) continue;
      if (offers.decreaseSelected) {
        demo.selectKey(static_cast<Key>(keys[below(static_cast<std::uint32_t>(keys.size()))]), 1);
        if (choice < 68) {
          demo.decreaseSelected(1 + below(300));
        } else {
          demo.deleteSelected();
        }
      } else if (offers.decrease) {
        const auto position = 1 + below(static_cast<std::uint32_t>(keys.size()));
        if (choice < 65) {
          demo.decreaseKeyAt(position, 1 + below(300));
        } else {
          demo.increaseKeyAt(position, 1 + below(300));
        }
      }
    } else if (choice < 80) {
      demo.undo();
    } else if (choice < 84) {
      demo.redo();
    } else if (choice < 85) {
      demo.clear();
    } else if (choice < 88 && (offers.build || offers.meld)) {
      // A bottom-up build replaces the heap, a meld adds a second heap's keys: both in one
      // row, of any length from none to a few dozen.
      std::vector<Key> keys(below(30));
      for (Key& key : keys) key = below(1000);
      if (offers.build) {
        demo.buildFrom(keys);
      } else {
        demo.meldKeys(keys);
      }
    } else if (choice < 89 && offers.sort) {
      demo.sortHeap();
    } else {
      demo.findMinKey();
    }
  }
}

std::vector<HeapChange> rowChange(const HeapChange& change, const CostRow& row) {
  if (!row.part) return {change};
  return {HeapChange::of(HeapChange::Kind::Add,
                         static_cast<std::uint32_t>(std::stoul(row.words.substr(4))))};
}

class CostTableKinds : public ::testing::TestWithParam<std::int32_t> {};

// Every row against the heap replayed alongside it: Φ after the row recomputed from the
// text form, the amortized cost and the running sums by their definitions, the stated
// bound, and Φ never below its start on the kinds whose analysis needs it.
TEST_P(CostTableKinds, RandomHistoriesAgreeWithThePotentialOfTheTextForm) {
  const std::int32_t kind = GetParam();
  const HeapKind heapKind = *heapKindFromIndex(kind);
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    HeapDemo demo;
    randomHistory(demo, kind, seed * 7919 + static_cast<std::uint32_t>(kind), 400);
    const CostTable table = CostTable::of(demo, kind);
    const auto standing = demo.history(kind).standing();
    std::unique_ptr<PriorityHeap> heap = makeHeap(heapKind);
    double phiBefore = 0;
    bool marked = false;
    std::uint64_t actualSum = 0;
    double amortizedSum = 0;
    for (const CostRow& row : table.rows()) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", row " + std::to_string(row.index) + ": " +
                   row.words);
      ASSERT_LT(row.change, standing.size());
      const HeapChange& change = standing[row.change];
      if (change.kind == HeapChange::Kind::Clear) heap = makeHeap(heapKind);
      for (const HeapChange& one : rowChange(change, row)) one.apply(*heap, heapKind);
      // The text form's reading of a lone child as a left one rests on the kind's rules.
      ASSERT_EQ(heapKindInfo(heapKind).checkInvariants(*heap).value_or("not this kind"), "");
      const std::string text = heapText(*heap, heapKind);
      marked = marked || text.find('*') != std::string::npos;
      EXPECT_NEAR(row.potentialAfter, textPotential(text, heapKind), 1e-9) << text;
      EXPECT_EQ(row.potentialBefore, phiBefore);
      EXPECT_EQ(row.amortized,
                static_cast<double>(row.actual) + row.potentialAfter - row.potentialBefore);
      const WorkCounts& w = row.work;
      EXPECT_EQ(row.actual, w.comparisons + w.moves + w.links + w.cuts + w.rebuilds);
      actualSum += row.actual;
      amortizedSum += row.amortized;
      EXPECT_EQ(row.actualSum, actualSum);
      EXPECT_NEAR(row.amortizedSum, amortizedSum, 1e-6);
      if (table.potential().analysis == CostAnalysis::Potential) {
        EXPECT_GE(row.potentialAfter, 0.0);
      } else {
        EXPECT_EQ(row.potentialAfter, 0.0);
      }
      if (heapKind != HeapKind::Fibonacci && change.kind != HeapChange::Kind::Clear) {
        ASSERT_TRUE(row.bound.has_value());
        EXPECT_LE(row.amortized, *row.bound + 1e-9) << "n = " << row.sizeBefore;
      }
      phiBefore = row.potentialAfter;
    }
    // The histories are long enough to mark nodes, where the kind marks any.
    if (heapKind == HeapKind::LazyFibonacci) {
      EXPECT_TRUE(marked);
    }
  }
}

// The stated constants hold on larger heaps too, where a wrong factor of log n shows: a fill
// of a few thousand keys, then a random mix, with many delete-mins in a row.
TEST_P(CostTableKinds, BoundsHoldOnLargerHeaps) {
  const std::int32_t kind = GetParam();
  if (*heapKindFromIndex(kind) == HeapKind::Fibonacci) GTEST_SKIP() << "no bound to hold";
  for (std::uint32_t seed = 1; seed <= 2; ++seed) {
    HeapDemo demo;
    demo.selectKind(kind);
    demo.fill(3000, 1'000'000, seed);
    for (int i = 0; i < 300; ++i) demo.deleteMinKey();
    randomHistory(demo, kind, seed, 600);
    const CostTable table = CostTable::of(demo, kind);
    for (const CostRow& row : table.rows()) {
      if (!row.bound) continue;
      EXPECT_LE(row.amortized, *row.bound + 1e-9)
          << "row " << row.index << " " << row.words << ", n = " << row.sizeBefore;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CostTableKinds, ::testing::Range(0, 8),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           std::string word(heapKinds()[static_cast<std::size_t>(info.param)].word);
                           for (char& c : word)
                             if (c == '-') c = '_';
                           return word;
                         });

// ---- the rows of a history ----

TEST(CostTableRows, FillsAndListsAreOneRowPerKeyUnderTheirChange) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::LazyFibonacci));
  demo.addKey(5);
  demo.fill(4, 99, 7);
  demo.addKeys({3, 1});
  demo.deleteMinKey();
  const CostTable table = CostTable::of(demo, demo.selectedKind());
  ASSERT_EQ(table.rows().size(), 8U);
  const std::vector<std::size_t> changes = {0, 1, 1, 1, 1, 2, 2, 3};
  const std::vector<std::optional<std::size_t>> parts = {std::nullopt, 0, 1, 2, 3, 0, 1,
                                                         std::nullopt};
  for (std::size_t i = 0; i < table.rows().size(); ++i) {
    EXPECT_EQ(table.rows()[i].index, i);
    EXPECT_EQ(table.rows()[i].change, changes[i]);
    EXPECT_EQ(table.rows()[i].part, parts[i]);
    EXPECT_EQ(table.rows()[i].sizeBefore, i < 7 ? i : 7);
  }
  EXPECT_EQ(table.rows()[5].words, "add 3");
  EXPECT_EQ(table.rows()[7].words, "deletemin");
}

TEST(CostTableRows, UndoAndRedoAreRespected) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::Binomial));
  for (const Key key : {8U, 3U, 5U, 1U}) demo.addKey(key);
  demo.deleteMinKey();
  const CostTable table = CostTable::of(demo, 2);
  const std::vector<CostRow> full(table.rows().begin(), table.rows().end());
  demo.undo();
  demo.undo();
  EXPECT_EQ(CostTable::of(demo, 2).rows().size(), 3U);
  demo.redo();
  demo.redo();
  const CostTable again = CostTable::of(demo, 2);
  ASSERT_EQ(again.rows().size(), full.size());
  for (std::size_t i = 0; i < full.size(); ++i) {
    EXPECT_EQ(again.rows()[i].words, full[i].words);
    EXPECT_EQ(again.rows()[i].actual, full[i].actual);
    EXPECT_EQ(again.rows()[i].amortized, full[i].amortized);
  }
  // A new change after an undo replaces what was undone.
  demo.undo();
  demo.addKey(2);
  const CostTable replaced = CostTable::of(demo, 2);
  ASSERT_EQ(replaced.rows().size(), 5U);
  EXPECT_EQ(replaced.rows().back().words, "add 2");
}

// The lesson of the lazy Fibonacci heap: the inserts build up potential that pays for the
// first delete-min's many links, so its amortized cost stays small.
TEST(CostTableRows, LazyFibonacciFirstDeleteMinIsPaidByTheInserts) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::LazyFibonacci));
  demo.fill(1000, 100000, 3);
  for (int i = 0; i < 20; ++i) demo.deleteMinKey();
  const CostTable table = CostTable::of(demo, demo.selectedKind());
  ASSERT_EQ(table.rows().size(), 1020U);
  const CostRow& first = table.rows()[1000];
  EXPECT_EQ(first.potentialBefore, 2000.0);  // 1000 roots, 2 units each
  EXPECT_GE(first.work.links, 990U);
  EXPECT_GT(first.actual, 1900U);
  EXPECT_LE(first.amortized, *first.bound);
  EXPECT_LT(first.amortized, 40.0);
  for (std::size_t i = 1001; i < table.rows().size(); ++i)
    EXPECT_LT(table.rows()[i].actual, 60U) << i;
  const CostRow& last = table.rows().back();
  EXPECT_LE(static_cast<double>(last.actualSum), last.amortizedSum + 1e-9);
}

// A clear empties the heap: Φ falls to 0 at no work, and the rows after it start afresh.
TEST(CostTableRows, ClearDropsThePotential) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::LazyFibonacci));
  demo.addKeys({4, 2, 9});
  demo.clear();
  demo.addKey(1);
  const CostTable table = CostTable::of(demo, demo.selectedKind());
  ASSERT_EQ(table.rows().size(), 5U);
  const CostRow& clear = table.rows()[3];
  EXPECT_EQ(clear.words, "clear");
  EXPECT_EQ(clear.actual, 0U);
  EXPECT_EQ(clear.potentialBefore, 6.0);
  EXPECT_EQ(clear.potentialAfter, 0.0);
  EXPECT_EQ(clear.amortized, -6.0);
  EXPECT_FALSE(clear.bound.has_value());
  EXPECT_EQ(table.rows()[4].sizeBefore, 0U);
  EXPECT_EQ(table.rows()[4].actual, 0U);
}

TEST(CostTableRows, TheCourseFibonacciHeapHasNoPotentialAndNoBound) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::Fibonacci));
  demo.fill(50, 999, 1);
  demo.deleteMinKey();
  const CostTable table = CostTable::of(demo, demo.selectedKind());
  EXPECT_EQ(table.potential().analysis, CostAnalysis::None);
  for (const CostRow& row : table.rows()) {
    EXPECT_EQ(row.potentialAfter, 0.0);
    EXPECT_FALSE(row.bound.has_value());
    EXPECT_EQ(row.amortized, static_cast<double>(row.actual));
  }
}

TEST(CostTableRows, AKindOutsideTheTableGivesNoRows) {
  HeapDemo demo;
  EXPECT_TRUE(CostTable::of(demo, -1).rows().empty());
  EXPECT_TRUE(CostTable::of(demo, 99).rows().empty());
  EXPECT_EQ(CostTable::of(demo, 99).potential().analysis, CostAnalysis::None);
}

// A meld's second heap is built by inserts that report no steps: the table must still know
// its nodes, when it joins and at every later step that frees or links them. Each kind's
// meld into an empty heap, of no keys, and into a heap, then delete-mins that take the
// melded trees apart, every row's Φ against the heap's own.
TEST(CostTableRows, MeldsBringTheSecondHeapsPotential) {
  struct Case {
    HeapKind kind;
    std::vector<Key> before;
  } cases[] = {
      {HeapKind::Binomial, {}},
      {HeapKind::Binomial, {40, 2, 17}},
      {HeapKind::LazyFibonacci, {}},
      {HeapKind::LazyFibonacci, {40, 2, 17}},
      {HeapKind::Pairing, {}},
      {HeapKind::Pairing, {40, 2, 17}},
      {HeapKind::Skew, {}},
      {HeapKind::Skew, {40, 2, 17}},
      {HeapKind::Leftist, {40, 2, 17}},
  };
  const std::vector<Key> second = {9, 4, 30, 1, 12, 7, 25, 3, 18, 6, 21};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(heapKindInfo(c.kind).word) + ", " + std::to_string(c.before.size()) +
                 " keys before");
    std::vector<HeapChange> changes;
    for (const Key key : c.before) changes.push_back(HeapChange::of(HeapChange::Kind::Add, key));
    HeapChange none = HeapChange::of(HeapChange::Kind::Meld, 0);
    changes.push_back(none);
    HeapChange meld = HeapChange::of(HeapChange::Kind::Meld, 0);
    meld.keys = second;
    changes.push_back(meld);
    for (int i = 0; i < 8; ++i) changes.push_back(HeapChange::of(HeapChange::Kind::DeleteMin, 0));
    const CostTable table = CostTable::of(changes, c.kind);
    ASSERT_EQ(table.rows().size(), changes.size());
    std::unique_ptr<PriorityHeap> heap = makeHeap(c.kind);
    for (const CostRow& row : table.rows()) {
      SCOPED_TRACE(row.words);
      changes[row.change].apply(*heap, c.kind);
      EXPECT_NEAR(row.potentialAfter, potentialOf(*heap, c.kind), 1e-9);
      ASSERT_TRUE(row.bound.has_value());
      EXPECT_LE(row.amortized, *row.bound + 1e-9) << "n = " << row.sizeBefore;
    }
    const CostRow& melded = table.rows()[c.before.size() + 1];
    EXPECT_EQ(melded.words, "meld 9 4 30 1 12 … (11)");
    EXPECT_EQ(table.rows()[c.before.size() + 2].sizeBefore, c.before.size() + second.size());
    // An empty meld changes nothing and costs nothing.
    EXPECT_EQ(table.rows()[c.before.size()].actual, 0U);
    EXPECT_EQ(table.rows()[c.before.size()].amortized, 0.0);
  }
}

// ---- the text form's marks ----

TEST(HeapTextMarks, MarkedNodesOfTheLazyFibonacciHeapCarryAStar) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::LazyFibonacci));
  demo.addKeys({1, 2, 3, 4, 5, 6, 7, 8, 9});
  demo.deleteMinKey();
  const HeapKind kind = HeapKind::LazyFibonacci;
  ASSERT_EQ(heapText(*demo.selectedHeap(), kind), "2 (3, 4 (5), 6 (7, 8 (9)))");
  demo.selectKey(9, 1);
  demo.deleteSelected();  // 8 loses a child: marked
  EXPECT_EQ(heapText(*demo.selectedHeap(), kind), "2 (3, 4 (5), 6 (7, 8*))");
  demo.selectKey(7, 1);
  demo.decreaseSelected(6);  // 6 loses a child: marked; 1 becomes a root
  EXPECT_EQ(heapText(*demo.selectedHeap(), kind), "2 (3, 4 (5), 6* (8*)), 1");
  // The course's Fibonacci heap keeps no marks: its text form is as it always was.
  EXPECT_EQ(heapKindInfo(HeapKind::Fibonacci).marksNodes, false);
}

}  // namespace
}  // namespace heapdemo
