// The kind table against the kinds' own heaps: every row's words find it, and what a row
// says a kind offers is what the kind's heap answers when asked for the capability.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "heaps/heap_kind.h"
#include "heaps/node_changing_heap.h"
#include "heaps/node_facts.h"
#include "heaps/position_changing_heap.h"
#include "heaps/priority_heap.h"

namespace heapdemo {
namespace {

class KindRow : public ::testing::TestWithParam<std::size_t> {
 protected:
  const HeapKindInfo& row() const { return heapKinds()[GetParam()]; }
};

TEST_P(KindRow, IsFoundByItsIndexWordAndAlias) {
  const HeapKindInfo& info = row();
  EXPECT_EQ(static_cast<std::size_t>(info.index()), GetParam());
  EXPECT_EQ(&heapKindInfo(info.kind), &info);
  EXPECT_EQ(heapKindFromIndex(info.index()), info.kind);
  EXPECT_EQ(heapKindFromWord(std::to_string(info.index())), info.kind);
  EXPECT_EQ(heapKindFromWord(info.word), info.kind);
  std::string upper(info.word);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  EXPECT_EQ(heapKindFromWord(upper), info.kind);
  EXPECT_EQ(heapKindFromWord(info.alias), info.kind);
  EXPECT_FALSE(info.displayName.empty());
  EXPECT_FALSE(info.longName.empty());
  EXPECT_FALSE(info.heapName.empty());
}

TEST_P(KindRow, OffersWhatItsHeapAnswers) {
  const HeapKindInfo& info = row();
  const std::unique_ptr<PriorityHeap> heap = info.make();
  ASSERT_NE(heap, nullptr);
  const PriorityHeap& constant = *heap;
  EXPECT_EQ(heap->byPosition() != nullptr, info.changesByPosition);
  EXPECT_EQ(constant.byPosition(), heap->byPosition());
  EXPECT_EQ(heap->byNode() != nullptr, info.changesBySelection);
  EXPECT_EQ(constant.byNode(), heap->byNode());
  EXPECT_EQ(heap->facts() != nullptr, info.marksNodes || info.keepsRanks);
}

// What the script and the picture offer of a kind agrees with what its heap can do: a change
// the heap makes is reachable by a script, and facts it keeps are drawn.
TEST_P(KindRow, ScriptFormsAndPictureFollowWhatTheKindChanges) {
  const HeapKindInfo& info = row();
  if (info.changesByPosition) {
    EXPECT_EQ(info.scriptChanges, ScriptChanges::ByPosition);
  }
  if (info.changesBySelection) {
    EXPECT_EQ(info.scriptChanges, ScriptChanges::BySelection);
  }
  if (info.changesBySelection || info.marksNodes || info.keepsRanks) {
    EXPECT_TRUE(info.showsSelectionAndFacts);
  }
}

// The answers stay true as the heap changes: the size a kind keeps is the number of keys,
// and a header root is there exactly while the heap is not empty.
TEST_P(KindRow, KnownSizeAndHeaderFollowTheHeap) {
  const HeapKindInfo& info = row();
  const std::unique_ptr<PriorityHeap> heap = info.make();
  const auto expectSize = [&](std::size_t count) {
    if (const std::optional<std::size_t> size = heap->knownSize()) {
      EXPECT_EQ(*size, count);
    }
    if (const PositionChangingHeap* array = heap->byPosition()) {
      EXPECT_EQ(array->size(), count);
    }
    EXPECT_EQ(hasElements(*heap, info.kind), count > 0);
  };
  expectSize(0);
  for (const Key key : {5u, 3u, 9u, 3u}) heap->insert(key);
  expectSize(4);
  EXPECT_EQ(heap->extractMin(), 3u);
  expectSize(3);
  for (int i = 0; i < 3; ++i) heap->extractMin();
  expectSize(0);
  EXPECT_EQ(heap->extractMin(), 0u);
  expectSize(0);
}

// A row's invariant check claims the heaps of its own kind and no other, and finds them sound
// through inserts with equal keys and deletions; a heap its check does not claim would fall
// back to the walk order alone and hide a broken rule.
TEST_P(KindRow, ChecksItsOwnHeapsAlone) {
  const HeapKindInfo& info = row();
  ASSERT_NE(info.checkInvariants, nullptr);
  const std::unique_ptr<PriorityHeap> heap = info.make();
  const auto expectClaimedAndSound = [&](const char* when) {
    for (const HeapKindInfo& other : heapKinds()) {
      const std::optional<std::string> fault = other.checkInvariants(*heap);
      EXPECT_EQ(fault.has_value(), &other == &info) << other.word << ", " << when;
      if (fault) {
        EXPECT_EQ(*fault, "") << when;
      }
    }
  };
  expectClaimedAndSound("empty");
  for (const Key key : {8u, 3u, 8u, 1u, 3u, 9u, 3u, 2u}) heap->insert(key);
  expectClaimedAndSound("after inserts");
  EXPECT_EQ(heap->extractMin(), 1u);
  EXPECT_EQ(heap->extractMin(), 2u);
  expectClaimedAndSound("after deletions");
}

// Each kind has its page in the help, in both languages, named by its word.
#ifdef HEAPDEMO_SOURCE_HELP
TEST_P(KindRow, HasItsHelpPageInBothLanguages) {
  const std::string page = std::string(row().word) + ".html";
  for (const std::string folder : {"/", "/en/"}) {
    std::ifstream in(HEAPDEMO_SOURCE_HELP + folder + page);
    EXPECT_TRUE(in.good()) << folder << page;
  }
}

// The page's text without its tags, every run of blanks one space.
std::string pageText(const std::string& path) {
  std::ifstream in(path);
  std::string text;
  bool inTag = false;
  char c = 0;
  while (in.get(c)) {
    if (c == '<') inTag = true;
    if (!inTag) {
      const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
      if (!blank)
        text += c;
      else if (!text.empty() && text.back() != ' ')
        text += ' ';
    }
    if (c == '>') inTag = false;
  }
  return text;
}

// How a kind orders equal keys is stated on its English page in the words of its row.
TEST_P(KindRow, ItsHelpPageStatesItsTieRule) {
  const HeapKindInfo& info = row();
  ASSERT_FALSE(info.tieRule.empty());
  const std::string text = pageText(HEAPDEMO_SOURCE_HELP "/en/" + std::string(info.word) + ".html");
  EXPECT_NE(text.find(info.tieRule), std::string::npos) << info.word << ": " << info.tieRule;
}
#endif

INSTANTIATE_TEST_SUITE_P(Table, KindRow, ::testing::Range<std::size_t>(0, heapKinds().size()),
                         [](const auto& info) {
                           std::string name(heapKinds()[info.param].word);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(KindTable, WordsAndAliasesAreDistinctAndTheCourseComesFirst) {
  std::set<std::string_view> words;
  for (const HeapKindInfo& info : heapKinds()) {
    EXPECT_TRUE(words.insert(info.word).second) << info.word;
    EXPECT_TRUE(words.insert(info.alias).second) << info.alias;
  }
  const std::size_t course = courseKinds().size();
  ASSERT_GT(course, 0u);
  for (std::size_t i = 0; i < heapKinds().size(); ++i)
    EXPECT_EQ(heapKinds()[i].course, i < course) << heapKinds()[i].word;
  EXPECT_FALSE(heapKindFromIndex(-1).has_value());
  EXPECT_FALSE(heapKindFromIndex(static_cast<std::int64_t>(heapKinds().size())).has_value());
  EXPECT_FALSE(heapKindFromWord("no-such-kind").has_value());
}

// The table is gathered from the kinds' folders; their ids, not the folders' names, keep the
// tabs in the order the course teaches them.
TEST(KindTable, TheFirstKindsKeepTheirTabOrder) {
  const std::string_view words[] = {"binary",         "dary",    "binomial", "fibonacci",
                                    "lazy-fibonacci", "pairing", "skew",     "leftist"};
  ASSERT_GE(heapKinds().size(), std::size(words));
  for (std::size_t i = 0; i < std::size(words); ++i) EXPECT_EQ(heapKinds()[i].word, words[i]);
}

// The picture of the d-ary tab is the ternary heap; the binary one has two children a node.
TEST(KindTable, ArrayKindsHaveTheirArity) {
  EXPECT_EQ(makeHeap(HeapKind::Binary)->byPosition()->arityOf(), 2u);
  EXPECT_EQ(makeHeap(HeapKind::Dary)->byPosition()->arityOf(), 3u);
}

}  // namespace
}  // namespace heapdemo
