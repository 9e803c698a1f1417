#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace heapdemo {

class HeapWalk;
class PriorityHeap;

// The kinds in tab order, as ids; the index of the selected tab is the kind. The course's four
// come first; the others follow them when asked for. The table (heapKinds()) says the rest.
// Each kind's description holds its id; a kind added later takes the next number there,
// as HeapKind{8}, without a name here.
enum class HeapKind : std::int32_t {
  Binary = 0,
  Dary = 1,
  Binomial = 2,
  Fibonacci = 3,
  LazyFibonacci = 4,
  Pairing = 5,
  Skew = 6,
  Leftist = 7,
};

// How the steps window rebuilds the frames of a kind's operation.
enum class StepRecording : std::uint8_t {
  // From the heap as the operation left it, by undoing its structural steps one by one.
  Structural,
  // From a copy of the heap taken at every step while the operation runs.
  Snapshots,
};

// How a script's increase, decrease, select and delete read their arguments.
enum class ScriptChanges : std::uint8_t {
  // increase and decrease take POSITION DELTA; select and delete are not offered.
  ByPosition,
  // increase is refused as the window refuses it, decrease takes [DELTA] for the selected
  // element, select takes KEY [N], delete the selected element.
  BySelection,
};

// Everything the rest of the program needs to know of a kind, one row per kind in tab order.
// Each kind describes itself in its own folder (src/heaps/kinds/<word>); the names are source
// texts: the front ends translate them.
struct HeapKindInfo {
  // Its id, whose number is its place among the tabs.
  HeapKind kind;
  // The word that names the kind in scripts, benchmarks and test names.
  std::string_view word;
  // A further word scripts accept for the kind, exactly as written: its Russian tab text,
  // with a hyphen for a blank.
  std::string_view alias;
  // The tab text, the tab's tooltip and the heap as messages name it.
  std::string_view displayName;
  std::string_view longName;
  std::string_view heapName;
  // The heap as the steps window's title names it, in the singular; a source text of the
  // "Steps" context.
  const char* stepsName;
  // The kind's image in the window's image strip.
  int tabImage;
  // A new empty heap of the kind.
  std::unique_ptr<PriorityHeap> (*make)();
  // Whether root() is a header that is walked but never shown: its children are the forest.
  bool rootIsHeader;
  // Whether the kind offers increase and decrease of the key at an array position.
  bool changesByPosition;
  // Whether the window shows the kind's tab by default: the course's four.
  bool course;
  // Whether the kind decreases and deletes the element a click or "select" chose: its heap
  // is a NodeChangingHeap.
  bool changesBySelection;
  // Whether its heap keeps NodeFacts worth showing: marks and the minimum pointer, ranks.
  bool marksNodes;
  bool keepsRanks;
  // How the steps window rebuilds its operations' frames.
  StepRecording stepRecording;
  // Whether the window's picture draws the selected element and the node facts (marks, the
  // minimum pointer, ranks) when its options ask for them; the course's pictures draw neither.
  bool showsSelectionAndFacts;
  // Whether the kind melds a second heap into its own with its own union (meldNew()); the
  // course Fibonacci heap and the array kinds do not.
  bool melds = false;
  // How the script commands that change keys read their arguments.
  ScriptChanges scriptChanges;
  // The kind's invariants: nothing when the heap is of another kind, else "" when it keeps
  // every rule of the kind and a sentence naming the first broken one otherwise. O(n).
  std::optional<std::string> (*checkInvariants)(const PriorityHeap& heap);
  // How the kind orders equal keys, in the words its help page uses for it.
  std::string_view tieRule;

  std::int32_t index() const { return static_cast<std::int32_t>(kind); }
};

// The table, in tab order: row i describes the kind with index i. Made on first use from
// every folder's description; ids that leave a gap or repeat stop the program there.
std::span<const HeapKindInfo> heapKinds();
// The course's four rows, the start of the table: the window's tabs by default.
std::span<const HeapKindInfo> courseKinds();

// The row of a kind. O(1).
const HeapKindInfo& heapKindInfo(HeapKind kind);

// The kind for an index into the table, none otherwise.
std::optional<HeapKind> heapKindFromIndex(std::int64_t index);

// The kind a script names: its index in decimal, its word in any case, or its alias.
std::optional<HeapKind> heapKindFromWord(std::string_view word);

// Whether the heap holds an element, read from the walk, since a stored key 0 looks like
// "nothing" in every answer: a header root's children are the forest. O(1).
bool hasElements(const HeapWalk& heap, HeapKind kind);

// A new empty heap of the kind (the d-ary heap with arity 3).
std::unique_ptr<PriorityHeap> makeHeap(HeapKind kind);

}  // namespace heapdemo
