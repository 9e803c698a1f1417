#include "test_support/random_demonstration.h"

#include <cstdint>
#include <random>
#include <vector>

#include "heaps/array_heap.h"
#include "heaps/heap_kind.h"

namespace heapdemo::testing {

void playRandomly(HeapDemo& demo, std::uint32_t seed) {
  std::mt19937 random(seed);
  const auto below = [&random](std::uint32_t n) {
    return static_cast<std::uint32_t>(random() % n);
  };
  const auto key = [&] { return below(8) == 0 ? static_cast<Key>(random()) : below(100); };
  const auto kinds = static_cast<std::uint32_t>(heapKinds().size());
  for (int i = 0; i < 600; ++i) {
    demo.selectKind(static_cast<std::int32_t>(below(kinds)));
    // On the kinds that change a selected key, a change picks a key first: the least, or
    // one of the small keys, which fills often hold.
    if (HeapDemo::offers(demo.selectedKind()).decreaseSelected && below(3) == 0) {
      demo.selectKey(below(2) == 0 ? demo.selectedHeap()->findMin() : below(100), 1 + below(2));
      if (below(2) == 0) {
        demo.decreaseSelected(below(40));
      } else {
        demo.deleteSelected();
      }
      continue;
    }
    // Positions one either side of the array, so that some changes are refused.
    const auto* array = dynamic_cast<const ArrayHeap*>(demo.selectedHeap());
    const std::uint32_t size = array != nullptr ? array->size() : 0;
    switch (below(12)) {
      case 0:
      case 1:
        demo.addKey(key());
        break;
      case 2: {
        std::vector<Key> keys(below(6));
        for (Key& k : keys) k = key();
        // A meld on every third list, a bottom-up build on another: each refused on the kinds
        // without it.
        if (const std::uint32_t way = below(3); way == 0) {
          demo.meldKeys(keys);
        } else if (way == 1 && below(2) == 0) {
          demo.buildFrom(keys);
        } else {
          demo.addKeys(keys);
        }
        break;
      }
      case 3:
        demo.fill(1 + below(30), below(2) == 0 ? 0xFFFFFFFFu : below(100), random());
        break;
      case 4:
        demo.deleteMinKey();
        break;
      case 5:
        demo.increaseKeyAt(below(size + 2), below(40));
        break;
      case 6:
        demo.decreaseKeyAt(below(size + 2), below(40));
        break;
      case 7:
        if (below(4) == 0) {
          demo.clear();
        } else if (below(4) == 0) {
          demo.sortHeap();
        }
        break;
      case 8:
      case 9:
        demo.undo();
        break;
      case 10:
        demo.redo();
        break;
      default:
        demo.findMinKey();
        break;
    }
  }
  demo.selectKind(static_cast<std::int32_t>(below(kinds)));
}

}  // namespace heapdemo::testing
