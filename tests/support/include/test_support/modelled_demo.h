#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "demo/heap_demo.h"
#include "heaps/heap_kind.h"

namespace heapdemo::testing {

// The operation-sequence driver of the random tests and the fuzz target: a HeapDemo with a
// sorted multiset beside each kind's heap. Every operation's outcome and answer (lastResult)
// are checked against the model, and each check of the selected heap runs the invariant
// checker, counts its elements and asks its findMin. Each call answers "" when all agree,
// else a sentence naming what disagreed, with the operations so far.
class ModelledDemo {
 public:
  // The first kind is selected.
  ModelledDemo();

  std::string select(std::int32_t index);
  std::string add(Key key);
  std::string findMin();
  std::string deleteMin();
  std::string change(bool increase, std::uint32_t position, std::uint32_t delta);
  // Selects the nth element holding key and decreases it by delta, or deletes it: on the
  // kinds that change a selected key as the model says, refused on the others.
  std::string changeSelected(Key key, std::uint32_t nth, bool remove, std::uint32_t delta);
  // The bottom-up build of keys and the heap sort: on the array kinds the model becomes the
  // keys (an empty list changes nothing), and the sort must leave the model's keys ascending
  // in the array; refused on the others.
  std::string build(const std::vector<Key>& keys);
  std::string sort();
  // Melds a second heap of keys into the selected one: the union on the kinds that meld,
  // refused on the others.
  std::string meld(std::span<const Key> keys);
  // Keys put into the selected heap directly (insertAll): the model follows.
  void noteInserted(std::span<const Key> keys);
  // The model of the selected kind loses one key (after a removal made directly).
  bool noteRemoved(Key key);

  // The invariant checker, the element count and findMin of the selected heap.
  std::string checkSelected();
  // Empties every heap by delete-min, comparing each key with the model in order; the
  // selection is as before.
  std::string drainAll();

  // One random operation on the selected heap: add (keys from draw), find-min, delete-min,
  // and on a kind that offers them increase and decrease at a position up to one past the
  // last, by a small or a 32-bit delta, or a decrease or delete of a selected key (one the
  // model holds, or one drawn); on the kinds that meld, now and then a meld of a few keys;
  // then checkSelected.
  std::string randomStep(std::mt19937& rng, Key (*draw)(std::mt19937&));

  HeapDemo& demo() { return demo_; }
  std::optional<HeapKind> kind() const { return heapKindFromIndex(demo_.selectedKind()); }
  // The selected kind's model, null when no kind is selected.
  const std::multiset<Key>* model() const;
  // The number of elements the walk reaches in the selected heap, a header root left out.
  std::size_t elementCount() const;
  const std::string& trail() const { return trail_; }

 private:
  std::multiset<Key>* selectedModel();
  std::string expect(const char* what, Outcome outcome, Outcome wanted, Key result);

  HeapDemo demo_;
  std::vector<std::multiset<Key>> models;
  std::string trail_;
};

}  // namespace heapdemo::testing
