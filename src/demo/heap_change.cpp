#include "demo/heap_change.h"

#include "demo/random_keys.h"
#include "heaps/heap_text.h"
#include "heaps/node_changing_heap.h"
#include "heaps/position_changing_heap.h"

namespace heapdemo {

namespace {

// The heap's own observer and tally while one change runs, put back when it ends, also
// when an allocation fails on the way.
class Watching {
 public:
  Watching(PriorityHeap& heap, ChangeWatch watch)
      : heap(heap), before{heap.observer(), heap.tally()} {
    heap.setObserver(watch.observer);
    heap.setTally(watch.tally);
  }
  ~Watching() {
    heap.setObserver(before.observer);
    heap.setTally(before.tally);
  }
  Watching(const Watching&) = delete;
  Watching& operator=(const Watching&) = delete;

 private:
  PriorityHeap& heap;
  ChangeWatch before;
};

}  // namespace

std::optional<Key> HeapChange::apply(PriorityHeap& heap, HeapKind heapKind,
                                     ChangeWatch watch) const {
  // The element is found before anyone listens: the search is no step of the change.
  NodeChangingHeap* changing = nullptr;
  NodeRef node = 0;
  if (kind == Kind::DecreaseSelected || kind == Kind::DeleteSelected) {
    changing = heap.byNode();
    if (changing != nullptr) node = elementWithKey(heap, heapKind, value, count);
    if (node == 0) return std::nullopt;
  }
  const Watching watching(heap, watch);
  switch (kind) {
    case Kind::Add:
      heap.insert(value);
      break;
    case Kind::AddList:
      heap.insertAll(keys);
      break;
    case Kind::Fill: {
      RandomKeys random(seed, delta);
      for (std::uint32_t i = 0; i < count; ++i) heap.insert(random.next());
      break;
    }
    case Kind::FindMin:
      return heap.findMin();
    case Kind::DeleteMin:
      return heap.extractMin();
    case Kind::Increase:
      if (PositionChangingHeap* array = heap.byPosition()) array->increaseKey(value, delta);
      break;
    case Kind::Decrease:
      if (PositionChangingHeap* array = heap.byPosition()) array->decreaseKey(value, delta);
      break;
    case Kind::DecreaseSelected:
      changing->decreaseNode(node, delta);
      break;
    case Kind::DeleteSelected:
      changing->removeNode(node);
      break;
    case Kind::Build:
      // An empty list changes nothing, as HeapDemo::buildFrom answers it.
      if (PositionChangingHeap* array = heap.byPosition(); array != nullptr && !keys.empty())
        array->buildFrom(keys);
      break;
    case Kind::Sort:
      if (PositionChangingHeap* array = heap.byPosition()) array->sortInPlace();
      break;
    case Kind::Meld:
      heap.meldNew(keys);
      break;
    case Kind::Clear:
      break;
  }
  return std::nullopt;
}

}  // namespace heapdemo
