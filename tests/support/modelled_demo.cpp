/*
 * Plays heap operations on a demo and on a plain multiset per heap kind, and compares the two
 * after the operation. An operation method records itself in the trail, calls the demo, brings the
 * selected kind's multiset to the state it should now have, and lets one shared comparison judge
 * outcome and latest answer. An empty string means agreement; a fault text ends with the recent
 * operations, so a failure can be replayed by hand. The comparison of whole heaps is a separate
 * step, which the random step and the final draining add after their operations. After a reported
 * fault, model and heap may differ, so later answers prove nothing.
 */
#include "test_support/modelled_demo.h"

#include <iterator>
#include <limits>

#include "heaps/array_heap.h"
#include "test_support/heap_checker.h"

namespace heapdemo::testing {

namespace {

// Elements reached by the tree walk below and with node.
std::size_t walkCount(const PriorityHeap& heap, NodeRef node) {
  // Siblings form a ring, so the walk starts one after the first child and stops on coming round
  // to that start; an only child is its own next and is counted once. A sibling list that did not
  // close would keep the loop running. The recursion goes as deep as the tree.
  std::size_t count = 1;
  const NodeRef first = heap.firstChild(node);
  if (first == 0) return count;
  const NodeRef start = heap.nextSibling(first);
  NodeRef child = start;
  do {
    count += walkCount(heap, child);
    child = heap.nextSibling(child);
  } while (child != start);
  return count;
}

// The trail keeps the most recent operations only, enough to follow a failure.
constexpr std::size_t kTrailLength = 4000;

}  // namespace

ModelledDemo::ModelledDemo() : models(heapKinds().size()) {
  demo_.selectKind(0);
}

// Null when no heap kind is selected. The operations read that as a tab that must refuse, so they
// test the pointer before using it.
std::multiset<Key>* ModelledDemo::selectedModel() {
  const auto k = kind();
  return k ? &models[static_cast<std::size_t>(*k)] : nullptr;
}

const std::multiset<Key>* ModelledDemo::model() const {
  const auto k = kind();
  return k ? &models[static_cast<std::size_t>(*k)] : nullptr;
}

std::size_t ModelledDemo::elementCount() const {
  const PriorityHeap* heap = demo_.selectedHeap();
  if (heap == nullptr || heap->root() == 0) return 0;
  // The walk counts the root too, and on kinds whose root is a header that node holds no element:
  // a header over 3 elements walks to 4 and gives 3.
  return walkCount(*heap, heap->root()) - (heapKindInfo(*kind()).rootIsHeader ? 1 : 0);
}

std::string ModelledDemo::expect(const char* what, Outcome outcome, Outcome wanted, Key result) {
  // Trims in bulk: at 4001 characters the first 2001 go and 2000 stay, so the cut is rare but may
  // fall inside an operation's text.
  if (trail_.size() > kTrailLength) trail_.erase(0, trail_.size() - kTrailLength / 2);
  if (outcome == wanted && demo_.lastResult() == result) return "";
  return std::string(what) + " on tab " + std::to_string(demo_.selectedKind()) + " answered " +
         std::to_string(static_cast<int>(outcome)) + " with " + std::to_string(demo_.lastResult()) +
         ", expected " + std::to_string(static_cast<int>(wanted)) + " with " +
         std::to_string(result) + "; operations:" + trail_;
}

std::string ModelledDemo::select(std::int32_t index) {
  trail_ += " tab " + std::to_string(index);
  demo_.selectKind(index);
  return "";
}

std::string ModelledDemo::add(Key key) {
  trail_ += " +" + std::to_string(key);
  const Outcome outcome = demo_.addKey(key);
  std::multiset<Key>* m = selectedModel();
  if (m == nullptr) return expect("add", outcome, Outcome::KeyNotFound, 0);
  m->insert(key);
  return expect("add", outcome, Outcome::KeyAdded, key);
}

std::string ModelledDemo::meld(std::span<const Key> keys) {
  trail_ += " meld";
  for (const Key key : keys) trail_ += " " + std::to_string(key);
  // Read before the call, because afterwards the demo's previous answer could no longer be told
  // from a new one.
  const Key before = demo_.lastResult();
  const Outcome outcome = demo_.meldKeys(std::vector<Key>(keys.begin(), keys.end()));
  std::multiset<Key>* m = selectedModel();
  if (m == nullptr || !heapKindInfo(*kind()).melds)
    return expect("meld", outcome, Outcome::KeyNotFound, 0);
  // No keys change nothing, the latest answer included.
  if (keys.empty()) return expect("meld", outcome, Outcome::HeapsMelded, before);
  m->insert(keys.begin(), keys.end());
  // The expected answer is the least key of the united heap, not of the list: {5, 9} melded with
  // {7, 3} answers 3, with {7, 8} it answers 5.
  return expect("meld", outcome, Outcome::HeapsMelded, *m->begin());
}

std::string ModelledDemo::findMin() {
  trail_ += " find";
  const Outcome outcome = demo_.findMinKey();
  const std::multiset<Key>* m = selectedModel();
  if (m == nullptr || m->empty()) return expect("find", outcome, Outcome::HeapEmpty, 0);
  return expect("find", outcome, Outcome::KeyFound, *m->begin());
}

std::string ModelledDemo::deleteMin() {
  trail_ += " delete";
  const Outcome outcome = demo_.deleteMinKey();
  std::multiset<Key>* m = selectedModel();
  if (m == nullptr || m->empty()) return expect("delete", outcome, Outcome::HeapEmpty, 0);
  // Copied before the erase, which destroys the element. Erasing by iterator takes out one
  // element, so {4, 4, 7} becomes {4, 7}.
  const Key least = *m->begin();
  m->erase(m->begin());
  return expect("delete", outcome, Outcome::KeyDeleted, least);
}

std::string ModelledDemo::change(bool increase, std::uint32_t position, std::uint32_t delta) {
  const char* what = increase ? "increase" : "decrease";
  trail_ += std::string(" ") + what + " " + std::to_string(position) + " " + std::to_string(delta);
  const auto* heap = dynamic_cast<const ArrayHeap*>(demo_.selectedHeap());
  const bool offered = kind() && heapKindInfo(*kind()).changesByPosition;
  const bool inRange = offered && heap != nullptr && position >= 1 && position <= heap->size();
  // The old key has to be read before the operation, since a changed key may move to another
  // position. Outside the array there is none to read, and 0 stands in.
  const Key old = inRange ? heap->keyAt(position) : 0;
  const Outcome outcome =
      increase ? demo_.increaseKeyAt(position, delta) : demo_.decreaseKeyAt(position, delta);
  // An increase is refused if the sum would overflow Key, a decrease if the result would fall
  // below 1: key 5 less 4 gives 1, key 5 less 5 is refused. A delta of 0 is accepted and answers
  // the unchanged key.
  const bool accepted =
      inRange && (increase ? old <= std::numeric_limits<Key>::max() - delta : old > delta);
  if (!accepted) return expect(what, outcome, Outcome::KeyNotFound, 0);
  std::multiset<Key>* m = selectedModel();
  const auto it = m->find(old);
  if (it == m->end()) return std::string(what) + ": key " + std::to_string(old) + " not held";
  m->erase(it);
  const Key changed = increase ? old + delta : old - delta;
  m->insert(changed);
  return expect(what, outcome, Outcome::KeyChanged, changed);
}

std::string ModelledDemo::build(const std::vector<Key>& keys) {
  trail_ += " build";
  for (const Key key : keys) trail_ += " " + std::to_string(key);
  const bool offered = kind() && heapKindInfo(*kind()).changesByPosition;
  const Key before = demo_.lastResult();
  const Outcome outcome = demo_.buildFrom(keys);
  if (!offered) return expect("build", outcome, Outcome::KeyNotFound, 0);
  if (keys.empty()) return expect("build", outcome, Outcome::KeysAdded, before);
  // A build replaces the former contents, so the model is overwritten rather than added to. The
  // empty list has returned above, so a least key exists.
  std::multiset<Key>* m = selectedModel();
  *m = std::multiset<Key>(keys.begin(), keys.end());
  return expect("build", outcome, Outcome::HeapBuilt, *m->begin());
}

std::string ModelledDemo::sort() {
  trail_ += " sort";
  const bool offered = kind() && heapKindInfo(*kind()).changesByPosition;
  const Outcome outcome = demo_.sortHeap();
  if (!offered) return expect("sort", outcome, Outcome::KeyNotFound, 0);
  const std::multiset<Key>& m = *selectedModel();
  if (m.empty()) return expect("sort", outcome, Outcome::HeapEmpty, 0);
  if (std::string fault = expect("sort", outcome, Outcome::HeapSorted, *m.begin()); !fault.empty())
    return fault;
  // The multiset iterates in ascending order, so position 1 must hold the least key and equal keys
  // must stand side by side. The model itself stays as it is, since sorting only rearranges the
  // heap.
  const auto& heap = dynamic_cast<const ArrayHeap&>(*demo_.selectedHeap());
  std::uint32_t position = 1;
  for (const Key key : m)
    if (heap.keyAt(position++) != key)
      return "sort left position " + std::to_string(position - 1) +
             " out of order; operations:" + trail_;
  return "";
}

std::string ModelledDemo::changeSelected(Key key, std::uint32_t nth, bool remove,
                                         std::uint32_t delta) {
  trail_ += " select " + std::to_string(key) + " " + std::to_string(nth) +
            (remove ? " delete" : " decrease " + std::to_string(delta));
  const Outcome selected = demo_.selectKey(key, nth);
  std::multiset<Key>* m = selectedModel();
  const bool offered = kind() && heapKindInfo(*kind()).changesBySelection;
  // nth counts from 1 among equal keys: with {4, 4, 7}, key 4 is held for nth 1 and 2 but not 3.
  // Without the lower bound, nth 0 would pass for any key.
  const bool held = m != nullptr && nth >= 1 && m->count(key) >= nth;
  if (!offered || !held) {
    if (std::string fault = expect("select", selected, Outcome::KeyNotFound, 0); !fault.empty())
      return fault;
    // After a failed selection the follow-up must be refused too, which shows that no earlier
    // selection is still in force.
    const Outcome none = remove ? demo_.deleteSelected() : demo_.decreaseSelected(delta);
    return expect(remove ? "delete" : "decrease", none,
                  offered ? Outcome::NoKeySelected : Outcome::KeyNotFound, 0);
  }
  if (std::string fault = expect("select", selected, Outcome::KeySelected, key); !fault.empty())
    return fault;
  // Removes one copy, where erasing by value would remove all equal keys. A refused decrease puts
  // the same key back below.
  m->erase(m->find(key));
  if (remove) return expect("delete", demo_.deleteSelected(), Outcome::KeyDeleted, key);
  const Outcome outcome = demo_.decreaseSelected(delta);
  if (key <= delta) {
    m->insert(key);
    return expect("decrease", outcome, Outcome::KeyNotFound, 0);
  }
  m->insert(key - delta);
  return expect("decrease", outcome, Outcome::KeyChanged, key - delta);
}

// Changes only the model and the trail, not the demo: the caller must have the same keys put into
// the heap, or the next check reports a difference. The trail notes just how many there were.
void ModelledDemo::noteInserted(std::span<const Key> keys) {
  trail_ += " insertAll(" + std::to_string(keys.size()) + ")";
  if (std::multiset<Key>* m = selectedModel()) m->insert(keys.begin(), keys.end());
}

bool ModelledDemo::noteRemoved(Key key) {
  trail_ += " remove " + std::to_string(key);
  std::multiset<Key>* m = selectedModel();
  if (m == nullptr) return false;
  const auto it = m->find(key);
  if (it == m->end()) return false;
  m->erase(it);
  return true;
}

std::string ModelledDemo::checkSelected() {
  const PriorityHeap* heap = demo_.selectedHeap();
  if (heap == nullptr) return "";
  // The structure is checked first, so that the element count below walks only a heap in which the
  // checker found no fault.
  if (std::string fault = HeapChecker::check(*heap); !fault.empty())
    return fault + "; operations:" + trail_;
  const std::multiset<Key>& m = *selectedModel();
  if (elementCount() != m.size())
    return "the walk reaches " + std::to_string(elementCount()) + " elements, the model holds " +
           std::to_string(m.size()) + "; operations:" + trail_;
  const Key least = m.empty() ? 0 : *m.begin();
  if (heap->findMin() != least) return "findMin differs; operations:" + trail_;
  return "";
}

std::string ModelledDemo::drainAll() {
  const std::int32_t selected = demo_.selectedKind();
  for (const HeapKindInfo& info : heapKinds()) {
    select(info.index());
    // Each pass takes one key from the model, so the loop ends even if the heap misbehaves. The
    // extra delete afterwards shows that the heap holds nothing beyond the model. On a fault the
    // failing tab stays selected.
    while (!selectedModel()->empty()) {
      if (std::string fault = deleteMin(); !fault.empty()) return fault;
    }
    if (demo_.deleteMinKey() != Outcome::HeapEmpty) return "heap not empty after draining";
    if (std::string fault = checkSelected(); !fault.empty()) return fault;
  }
  select(selected);
  return "";
}

std::string ModelledDemo::randomStep(std::mt19937& rng, Key (*draw)(std::mt19937&)) {
  const bool changes = kind() && heapKindInfo(*kind()).changesByPosition;
  const bool selects = kind() && heapKindInfo(*kind()).changesBySelection;
  // Choices 7 to 9 exist only on kinds that can change keys. Elsewhere 4 in 7 steps add, 1 finds
  // and 2 delete, so heaps tend to grow.
  const std::uint32_t choice = rng() % (changes || selects ? 10 : 7);
  std::string fault;
  if (kind() && heapKindInfo(*kind()).melds && choice == 0 && rng() % 3 == 0) {
    std::vector<Key> keys(rng() % 6);
    for (Key& key : keys) key = draw(rng);
    fault = meld(keys);
  } else if (selects && choice >= 7) {
    // A key the model holds, mostly, so that most selections find their element.
    const std::multiset<Key>& m = *selectedModel();
    Key key = draw(rng);
    if (!m.empty() && rng() % 4 != 0) key = *std::next(m.begin(), rng() % m.size());
    const std::uint32_t delta = rng() % 4 == 0 ? static_cast<std::uint32_t>(rng()) : rng() % 5;
    fault = changeSelected(key, 1 + rng() % 2, choice == 9, delta);
  } else if (choice < 4) {
    fault = add(draw(rng));
  } else if (choice < 5) {
    fault = findMin();
  } else if (choice < 7) {
    fault = deleteMin();
  } else {
    const auto& heap = dynamic_cast<const ArrayHeap&>(*demo_.selectedHeap());
    // Runs from 0 to size + 1, so both positions just outside the array occur and must be refused.
    // One delta in four is drawn from the generator's full range, to reach the overflow and
    // underflow refusals.
    const std::uint32_t position = rng() % (heap.size() + 2);
    const std::uint32_t delta = rng() % 4 == 0 ? static_cast<std::uint32_t>(rng()) : rng() % 5;
    fault = change(choice < 9, position, delta);
  }
  if (!fault.empty()) return fault;
  return checkSelected();
}

}  // namespace heapdemo::testing
