#include "test_support/heap_checker.h"

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <unordered_set>

namespace heapdemo {

namespace {

std::string at(std::uint64_t position) {
  return " at position " + std::to_string(position);
}

std::string nodeName(const HeapNode* node) {
  return "node " + std::to_string(node->key);
}

// The children of node in walk order, or a fault when the ring does not close within the
// node's degree or meets a node twice.
struct Ring {
  std::vector<HeapNode*> children;
  std::string fault;
};

Ring childRing(const HeapNode* node, std::unordered_set<const HeapNode*>& seen) {
  Ring ring;
  const HeapNode* anchor = node->child;
  if (anchor == nullptr) {
    if (node->degree != 0)
      ring.fault =
          nodeName(node) + " has degree " + std::to_string(node->degree) + " but no children";
    return ring;
  }
  HeapNode* child = anchor->next;
  while (true) {
    if (ring.children.size() > node->degree) {
      ring.fault = nodeName(node) + ": child ring longer than degree " +
                   std::to_string(node->degree) + " or not closed";
      return ring;
    }
    if (!seen.insert(child).second) {
      ring.fault = nodeName(child) + " is reached twice";
      return ring;
    }
    ring.children.push_back(child);
    if (child == anchor) break;
    child = child->next;
  }
  if (ring.children.size() != node->degree) {
    ring.fault = nodeName(node) + " has degree " + std::to_string(node->degree) + " but " +
                 std::to_string(ring.children.size()) + " children";
  }
  return ring;
}

// Children of a binomial tree root of degree k have, in walk order, degrees k-1 .. 0.
std::string binomialShape(const HeapNode* node, const std::vector<HeapNode*>& children) {
  for (std::size_t i = 0; i < children.size(); ++i) {
    const std::uint64_t expected = children.size() - 1 - i;
    if (children[i]->degree != expected) {
      return nodeName(node) + ": child " + std::to_string(i + 1) + " in walk order has degree " +
             std::to_string(children[i]->degree) + ", expected " + std::to_string(expected);
    }
  }
  return {};
}

std::string linkedName(const LinkedNode* node) {
  return "node " + std::to_string(node->key);
}

// Heap order below every parent that is not the header.
std::string linkedHeapOrder(const std::vector<const LinkedNode*>& nodes, const LinkedNode* header) {
  for (const LinkedNode* node : nodes) {
    if (node->parent != header && node->key < node->parent->key)
      return "heap order broken: " + linkedName(node) + " below " + linkedName(node->parent);
  }
  return {};
}

std::string headerFault(const HeapNode* header) {
  if (header->key != 0) return "header key is not 0";
  if (header->parent != nullptr) return "header has a parent";
  if (header->next != header) return "header is in a list";
  return {};
}

}  // namespace

std::string HeapChecker::checkWalkOrder(const HeapWalk& heap, std::size_t most) {
  std::vector<NodeRef> pending;
  if (heap.root() != 0) pending.push_back(heap.root());
  std::size_t seen = pending.size();
  while (!pending.empty()) {
    const NodeRef x = pending.back();
    pending.pop_back();
    std::string fault;
    forEachChild(heap, x, [&](NodeRef child) {
      if (heap.keyAt(child) < heap.keyAt(x))
        fault = "heap order broken: key " + std::to_string(heap.keyAt(child)) + " below " +
                std::to_string(heap.keyAt(x));
      else if (++seen > most)
        fault = "the walk does not end within " + std::to_string(most) + " elements";
      pending.push_back(child);
      return fault.empty();
    });
    if (!fault.empty()) return fault;
  }
  return {};
}

std::string HeapChecker::check(const PriorityHeap& heap) {
  if (const auto* array = dynamic_cast<const ArrayHeap*>(&heap)) return check(*array);
  if (const auto* binomial = dynamic_cast<const BinomialHeap*>(&heap)) return check(*binomial);
  if (const auto* fibonacci = dynamic_cast<const FibonacciHeap*>(&heap)) return check(*fibonacci);
  if (const auto* lazy = dynamic_cast<const LazyFibonacciHeap*>(&heap)) return check(*lazy);
  if (const auto* pairing = dynamic_cast<const PairingHeap*>(&heap)) return check(*pairing);
  if (const auto* skew = dynamic_cast<const SkewHeap*>(&heap)) return check(*skew);
  if (const auto* leftist = dynamic_cast<const LeftistHeap*>(&heap)) return check(*leftist);
  return checkWalkOrder(heap);
}

std::string HeapChecker::check(const ArrayHeap& heap) {
  if (heap.count > heap.capacity) return "count exceeds capacity";
  if (heap.capacity % 20 != 0 || !std::has_single_bit(heap.capacity / 20)) {
    return "capacity " + std::to_string(heap.capacity) + " is not 20 * 2^k";
  }
  if ((heap.count == 0) != (heap.root() == 0)) return "root disagrees with count";
  for (std::uint64_t i = 2; i <= heap.count; ++i) {
    const std::uint64_t parent = (i - 2) / heap.arity + 1;
    if (heap.keys[i] < heap.keys[parent]) return "heap order broken" + at(i);
  }
  for (std::uint64_t p = 1; p <= heap.count; ++p) {
    const std::uint64_t first = std::uint64_t{heap.arity} * (p - 1) + 2;
    if (first > heap.count) {
      if (heap.firstChild(p) != 0) return "firstChild of a leaf" + at(p);
      continue;
    }
    const std::uint64_t last = std::min<std::uint64_t>(first + heap.arity - 1, heap.count);
    if (heap.firstChild(p) != first) return "firstChild wrong" + at(p);
    // The ring from the first child: first, last, last - 1, ..., first + 1, first.
    NodeRef child = heap.nextSibling(first);
    for (std::uint64_t expected = last; expected > first; --expected) {
      if (child != expected) return "sibling ring out of order below" + at(p);
      child = heap.nextSibling(child);
    }
    if (child != first) return "sibling ring not closed below" + at(p);
  }
  return {};
}

HeapChecker::NodeCount HeapChecker::checkForest(const NodeHeap& heap) {
  NodeCount result;
  std::unordered_set<const HeapNode*> seen;
  std::vector<const HeapNode*> pending{heap.header};
  seen.insert(heap.header);
  while (!pending.empty()) {
    const HeapNode* node = pending.back();
    pending.pop_back();
    Ring ring = childRing(node, seen);
    if (!ring.fault.empty()) {
      result.fault = ring.fault;
      return result;
    }
    for (HeapNode* child : ring.children) {
      if (child->parent != node) {
        result.fault = nodeName(child) + " does not point back to its parent";
        return result;
      }
      if (node != heap.header && child->key < node->key) {
        result.fault = "heap order broken: " + nodeName(child) + " below " + nodeName(node);
        return result;
      }
      pending.push_back(child);
    }
    if (node != heap.header) {
      result.fault = binomialShape(node, ring.children);
      if (!result.fault.empty()) return result;
      ++result.nodes;
    }
  }
  return result;
}

std::string HeapChecker::check(const BinomialHeap& heap) {
  if (heap.header == nullptr) return {};
  if (std::string fault = headerFault(heap.header); !fault.empty()) return fault;
  if (heap.header->child == nullptr) return "header without roots in a non-empty heap";
  const NodeCount forest = checkForest(heap);
  if (!forest.fault.empty()) return forest.fault;
  const std::vector<std::uint32_t> degrees = rootDegrees(heap);
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    if (i > 0 && degrees[i] >= degrees[i - 1]) return "root degrees do not strictly decrease";
    if (degrees[i] >= 64) return "root degree out of range";
    bits |= std::uint64_t{1} << degrees[i];
  }
  if (bits != forest.nodes) return "root degrees are not the 1-bits of the key count";
  return {};
}

std::string HeapChecker::check(const FibonacciHeap& heap) {
  if (heap.header == nullptr) return "Fibonacci heap without header";
  if (std::string fault = headerFault(heap.header); !fault.empty()) return fault;
  const NodeCount forest = checkForest(heap);
  if (!forest.fault.empty()) return forest.fault;
  if (heap.maxDegree + 1 >= FibonacciHeap::kTableSize) return "maxDegree beyond the table";
  const std::vector<std::uint32_t> walkDegrees = rootDegrees(heap);
  // Position order is the anchor first, then the walk order up to the anchor.
  std::vector<std::uint32_t> positions;
  if (!walkDegrees.empty()) {
    positions.push_back(walkDegrees.back());
    positions.insert(positions.end(), walkDegrees.begin(), walkDegrees.end() - 1);
  }
  for (std::uint32_t d = 0; d <= heap.maxDegree; ++d) {
    std::int32_t expected = FibonacciHeap::kNone;
    for (std::size_t p = 0; p < positions.size(); ++p) {
      if (positions[p] == d) {
        expected = static_cast<std::int32_t>(p);
        break;
      }
    }
    if (heap.degreeEntry(d) != expected) {
      return "degree table entry " + std::to_string(d) + " is " +
             std::to_string(heap.degreeEntry(d)) + ", expected " + std::to_string(expected);
    }
  }
  if (heap.degreeEntry(heap.maxDegree + 1) != FibonacciHeap::kNone) {
    return "degree table has no end marker";
  }
  // Every tree is binomial, so a root of degree d bounds the degrees below it.
  for (std::uint32_t degree : walkDegrees) {
    if (degree > heap.maxDegree) return "a root's degree exceeds maxDegree";
  }
  return checkRootIndex(heap);
}

std::string HeapChecker::checkRootIndex(const FibonacciHeap& heap) {
  const RootIndex& index = heap.roots;
  const SlotSet& live = index.live;
  // Positions 1, 2, ...: the walk order up to the anchor, bounded by the root count.
  std::vector<const HeapNode*> behindAnchor;
  if (const HeapNode* anchor = heap.header->child; anchor != nullptr) {
    for (const HeapNode* root = anchor->next;
         root != anchor && behindAnchor.size() < heap.header->degree; root = root->next)
      behindAnchor.push_back(root);
  }
  if (live.size() != behindAnchor.size()) {
    return "root index holds " + std::to_string(live.size()) + " roots, " +
           std::to_string(behindAnchor.size()) + " stand behind the anchor";
  }
  // The slot set: bits, counts and slots handed out agree with the slots' nodes.
  if (index.used > index.nodes.size()) return "root index handed out more slots than it has";
  const auto levelSize = [&](std::size_t k) { return live.start[k + 1] - live.start[k]; };
  if (live.levels == 0 || live.levels > SlotSet::kMaxLevels ||
      live.start[live.levels] != live.words.size() || levelSize(live.levels - 1) != 1)
    return "root index slot set levels malformed";
  if (levelSize(0) * 64 < index.nodes.size()) return "root index slot set smaller than its slots";
  for (std::size_t k = 1; k < live.levels; ++k) {
    if (levelSize(k) * 64 < levelSize(k - 1))
      return "root index summary level " + std::to_string(k) + " too small";
    for (std::size_t i = 0; i < levelSize(k) * 64; ++i) {
      const bool marked = (live.at(k, i / 64) >> (i % 64) & 1) != 0;
      if (marked != (i < levelSize(k - 1) && live.at(k - 1, i) != 0))
        return "root index summary level " + std::to_string(k) + " wrong at " + std::to_string(i);
    }
  }
  std::size_t counted = 0;
  for (std::size_t w = 0; w < levelSize(0); ++w) {
    counted += static_cast<std::size_t>(std::popcount(live.at(0, w)));
    if (live.counting && live.membersBeforeWord(w + 1) != counted)
      return "root index counts wrong up to slot word " + std::to_string(w);
  }
  if (counted != live.size()) return "root index slot count is not its bit count";
  for (std::size_t s = 0; s < index.nodes.size(); ++s) {
    const auto slot = static_cast<RootIndex::Slot>(s);
    if ((index.nodes[s] != nullptr) != live.contains(slot))
      return "root index slot " + std::to_string(s) + ": node and bit disagree";
    if (index.nodes[s] != nullptr && s >= index.used)
      return "root index slot " + std::to_string(s) + " holds a root but was never handed out";
  }
  for (std::size_t s = index.nodes.size(); s < levelSize(0) * 64; ++s) {
    if (live.contains(static_cast<RootIndex::Slot>(s))) return "root index bit beyond its slots";
  }
  // Slots from the highest down name the roots in position order, and know their positions.
  std::vector<RootIndex::Slot> slots;
  live.forEach([&](RootIndex::Slot s) { slots.push_back(s); });
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const RootIndex::Slot s = slots[slots.size() - 1 - i];
    const auto where = [s] { return "root index slot " + std::to_string(s); };
    if (index.nodes[static_cast<std::size_t>(s)] != behindAnchor[i])
      return where() + " is not the root at position " + std::to_string(i + 1);
    if (index.positionOf(s) != static_cast<std::int32_t>(i + 1))
      return where() + " gives position " + std::to_string(index.positionOf(s)) + " for " +
             std::to_string(i + 1);
    const RootIndex::Slot before = i == 0 ? RootIndex::kNone : slots[slots.size() - i];
    if (index.before(s) != before) return where() + ": wrong root before it";
  }
  if (index.last() != (slots.empty() ? RootIndex::kNone : slots.front()))
    return "root index names the wrong last root";
  // Degree lists: highest slot first, headed by a root, each root once under its degree.
  // Slots whose roots left may stay inside a list.
  std::vector<int> listed(index.nodes.size(), 0);
  for (std::size_t d = 0; d < RootIndex::kDegrees; ++d) {
    const auto list = [d] { return "root index list of degree " + std::to_string(d); };
    RootIndex::Slot s = index.firstByDegree[d];
    if (s != RootIndex::kNone && index.node(s) == nullptr)
      return list() + " starts with a gone root";
    auto above = static_cast<RootIndex::Slot>(index.nodes.size());
    while (s != RootIndex::kNone) {
      if (s >= above || s < 0) return list() + " is out of slot order";
      if (const HeapNode* node = index.node(s); node != nullptr) {
        if (node->degree != d)
          return list() + " holds a root of degree " + std::to_string(node->degree);
        ++listed[static_cast<std::size_t>(s)];
      }
      above = s;
      s = index.nextOfDegree[static_cast<std::size_t>(s)];
    }
  }
  if (heap.newKey != nullptr) return "a new key is still outside the root index";
  for (const RootIndex::Slot s : slots) {
    if (listed[static_cast<std::size_t>(s)] != 1)
      return "root index lists slot " + std::to_string(s) + " " +
             std::to_string(listed[static_cast<std::size_t>(s)]) + " times";
  }
  // The queue: 4-ary heap order, a present root first, each root once with its key.
  const std::vector<std::uint64_t>& entries = index.queue.entries;
  if (entries.size() > index.used) return "root index queue longer than the slots handed out";
  std::vector<int> queued(index.nodes.size(), 0);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0 && entries[i] < entries[(i - 1) / SlotQueue::kArity])
      return "root index queue out of heap order at " + std::to_string(i);
    const RootIndex::Slot s = SlotQueue::slotOf(entries[i]);
    if (s < 0 || static_cast<std::size_t>(s) >= index.nodes.size())
      return "root index queue names slot " + std::to_string(s);
    if (const HeapNode* node = index.node(s); node != nullptr) {
      if (node->key != SlotQueue::keyOf(entries[i]))
        return "root index queue keeps a wrong key for slot " + std::to_string(s);
      ++queued[static_cast<std::size_t>(s)];
    }
  }
  if (!entries.empty() && index.node(index.queue.topSlot()) == nullptr)
    return "root index queue starts with a gone root";
  // Roots waiting for the queue count as queued.
  if (index.waitingCount > RootIndex::kMostWaiting)
    return "root index keeps " + std::to_string(index.waitingCount) + " roots waiting";
  for (std::size_t i = 0; i < index.waitingCount; ++i) {
    const RootIndex::Slot s = index.waiting[i];
    if (s < 0 || static_cast<std::size_t>(s) >= index.used)
      return "root index has slot " + std::to_string(s) + " waiting";
    if (index.node(s) != nullptr) ++queued[static_cast<std::size_t>(s)];
  }
  for (const RootIndex::Slot s : slots) {
    if (queued[static_cast<std::size_t>(s)] != 1)
      return "root index queues slot " + std::to_string(s) + " " +
             std::to_string(queued[static_cast<std::size_t>(s)]) + " times";
  }
  // The least root as the index answers it: the first by key, then nearest the anchor.
  RootIndex::Slot least = RootIndex::kNone;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const RootIndex::Slot s = slots[i];
    if (least == RootIndex::kNone || index.node(s)->key <= index.node(least)->key) least = s;
  }
  if (index.least() != least) return "root index names the wrong least root";
  return {};
}

std::vector<std::int32_t> HeapChecker::degreeTableOf(const FibonacciHeap& heap) {
  std::vector<std::int32_t> table;
  for (std::uint32_t d = 0; d <= heap.maxDegree + 1; ++d) table.push_back(heap.degreeEntry(d));
  return table;
}

std::vector<std::uint32_t> HeapChecker::rootDegrees(const NodeHeap& heap) {
  std::vector<std::uint32_t> degrees;
  if (heap.header == nullptr || heap.header->child == nullptr) return degrees;
  const HeapNode* anchor = heap.header->child;
  const HeapNode* root = anchor;
  // Bounded by the root count so that a broken ring cannot hold the caller.
  do {
    root = root->next;
    degrees.push_back(root->degree);
  } while (root != anchor && degrees.size() <= heap.header->degree);
  return degrees;
}

HeapChecker::LinkedForest HeapChecker::linkedForest(const LinkedNodeHeap& heap) {
  LinkedForest forest;
  const LinkedNode* const header = heap.header;
  if (header == nullptr) {
    forest.fault = "no header";
    return forest;
  }
  if (header->key != 0 || header->parent != nullptr || header->next != header ||
      header->prev != header) {
    forest.fault = "header has a key, a parent or siblings";
    return forest;
  }
  std::unordered_set<const LinkedNode*> seen{header};
  std::vector<const LinkedNode*> pending{header};
  while (!pending.empty()) {
    const LinkedNode* const node = pending.back();
    pending.pop_back();
    const LinkedNode* const anchor = node->child;
    if (anchor == nullptr) continue;
    const std::string owner = node == header ? std::string("the header") : linkedName(node);
    const LinkedNode* const first = anchor->next;
    const LinkedNode* child = first;
    bool anchorMet = false;
    do {
      if (child->next->prev != child || child->prev->next != child) {
        forest.fault = "ring below " + owner + ": next and prev disagree at " + linkedName(child);
        return forest;
      }
      if (child->parent != node) {
        forest.fault = linkedName(child) + " does not point back to its parent " + owner;
        return forest;
      }
      if (!seen.insert(child).second) {
        forest.fault = linkedName(child) + " is reached twice";
        return forest;
      }
      anchorMet = anchorMet || child == anchor;
      forest.nodes.push_back(child);
      pending.push_back(child);
      child = child->next;
    } while (child != first);
    if (!anchorMet) {
      forest.fault = "the child of " + owner + " is not in its ring";
      return forest;
    }
  }
  if (forest.nodes.size() != heap.size()) {
    forest.fault = std::to_string(forest.nodes.size()) + " elements reached, size is " +
                   std::to_string(heap.size());
  }
  return forest;
}

std::string HeapChecker::checkStructure(const LinkedNodeHeap& heap) {
  return linkedForest(heap).fault;
}

std::string HeapChecker::check(const LazyFibonacciHeap& heap) {
  const LinkedForest forest = linkedForest(heap);
  if (!forest.fault.empty()) return forest.fault;
  const LinkedNode* const header = heap.header;
  if (std::string fault = linkedHeapOrder(forest.nodes, header); !fault.empty()) return fault;
  // Each node follows its parent in forest.nodes, so a backward pass sums subtree sizes.
  std::unordered_map<const LinkedNode*, std::uint64_t> subtree;
  std::unordered_map<const LinkedNode*, std::uint32_t> children;
  std::uint64_t roots = 0;
  for (auto it = forest.nodes.rbegin(); it != forest.nodes.rend(); ++it) {
    const LinkedNode* const node = *it;
    const std::uint64_t size = ++subtree[node];
    if (node->parent == header) {
      ++roots;
      if (node->marked) return "root " + linkedName(node) + " is marked";
    } else {
      subtree[node->parent] += size;
      ++children[node->parent];
    }
  }
  std::uint64_t fibonacci[LazyFibonacciHeap::kMaxDegree + 2] = {0, 1};
  for (std::size_t i = 2; i < std::size(fibonacci); ++i)
    fibonacci[i] = fibonacci[i - 1] + fibonacci[i - 2];
  for (const LinkedNode* node : forest.nodes) {
    if (node->degree != children[node]) {
      return linkedName(node) + " has degree " + std::to_string(node->degree) + " but " +
             std::to_string(children[node]) + " children";
    }
    // The bound the cascading cuts keep: degree d needs at least F(d + 2) nodes, so no
    // degree exceeds log_phi n.
    if (node->degree >= LazyFibonacciHeap::kMaxDegree ||
        subtree[node] < fibonacci[node->degree + 2]) {
      return linkedName(node) + " of degree " + std::to_string(node->degree) + " holds only " +
             std::to_string(subtree[node]) + " nodes";
    }
  }
  if (roots != heap.rootCount) {
    return std::to_string(roots) + " roots, root count " + std::to_string(heap.rootCount);
  }
  const LinkedNode* const minimum = heap.minimum;
  if (forest.nodes.empty()) {
    if (minimum != nullptr) return "empty heap with a minimum";
  } else {
    if (minimum == nullptr) return "no minimum in a heap of " + std::to_string(heap.size());
    if (minimum->parent != header ||
        std::find(forest.nodes.begin(), forest.nodes.end(), minimum) == forest.nodes.end())
      return "the minimum is not a root";
    for (const LinkedNode* node : forest.nodes) {
      if (node->parent == header && node->key < minimum->key)
        return "root " + linkedName(node) + " below the minimum " + linkedName(minimum);
    }
  }
  for (const LinkedNode* entry : heap.degreeTable) {
    if (entry != nullptr) return "degree table not empty between operations";
  }
  return {};
}

std::string HeapChecker::check(const PairingHeap& heap) {
  const LinkedForest forest = linkedForest(heap);
  if (!forest.fault.empty()) return forest.fault;
  const LinkedNode* const header = heap.header;
  if (header->child != nullptr && header->child->next != header->child)
    return "more than one tree under the header";
  if (std::string fault = linkedHeapOrder(forest.nodes, header); !fault.empty()) return fault;
  for (const LinkedNode* node : forest.nodes) {
    if (node->degree != 0 || node->marked) return linkedName(node) + " has a degree or a mark";
  }
  return {};
}

namespace {

std::string binaryName(const BinaryTreeNode* node) {
  return "node " + std::to_string(node->key);
}

std::uint32_t binaryRank(const BinaryTreeNode* node) {
  return node != nullptr ? node->rank : 0;
}

// The ring the walk gives for x's children, at most limit of them.
std::vector<NodeRef> walkRing(const HeapWalk& walk, NodeRef x, std::size_t limit) {
  std::vector<NodeRef> ring;
  const NodeRef first = walk.firstChild(x);
  if (first == 0) return ring;
  NodeRef child = first;
  do {
    child = walk.nextSibling(child);
    ring.push_back(child);
  } while (child != first && ring.size() <= limit);
  return ring;
}

NodeRef binaryRef(const BinaryTreeNode* node) {
  return reinterpret_cast<NodeRef>(node);
}

}  // namespace

HeapChecker::BinaryForest HeapChecker::binaryForest(const BinaryTreeHeap& heap) {
  BinaryForest forest;
  const BinaryTreeNode* const header = &heap.header;
  if (header->key != 0 || header->rank != 0 || header->parent != nullptr ||
      header->left != nullptr || header->right != nullptr) {
    forest.fault = "the header holds a key, a rank or links";
    return forest;
  }
  if (heap.rootCount > BinaryTreeHeap::kMostRoots) {
    forest.fault = std::to_string(heap.rootCount) + " roots under the header";
    return forest;
  }
  if ((heap.roots[0] == nullptr) != (heap.rootCount == 0)) {
    forest.fault = "the tree and the root count disagree";
    return forest;
  }
  if (heap.root() != binaryRef(header)) {
    forest.fault = "the walk does not start at the header";
    return forest;
  }
  std::vector<NodeRef> expectedRoots;
  for (std::uint32_t i = 0; i < heap.rootCount; ++i) {
    const BinaryTreeNode* const root = heap.roots[i];
    if (root == nullptr || root->parent != header) {
      forest.fault = "root " + std::to_string(i) + " is missing or not under the header";
      return forest;
    }
    expectedRoots.push_back(binaryRef(root));
  }
  if (walkRing(heap, heap.root(), heap.rootCount) != expectedRoots) {
    forest.fault = "the walk's roots are not the header's roots in order";
    return forest;
  }
  std::unordered_set<const BinaryTreeNode*> seen;
  for (std::uint32_t i = 0; i < heap.rootCount; ++i) {
    if (!seen.insert(heap.roots[i]).second) {
      forest.fault = binaryName(heap.roots[i]) + " is reached twice";
      return forest;
    }
    forest.nodes.push_back(heap.roots[i]);
  }
  // Breadth first: every node is pushed after its parent, so the loop reaches them all.
  for (std::size_t next = 0; next < forest.nodes.size(); ++next) {
    const BinaryTreeNode* const node = forest.nodes[next];
    std::vector<NodeRef> children;
    for (const BinaryTreeNode* child : {node->left, node->right}) {
      if (child == nullptr) continue;
      if (child->parent != node) {
        forest.fault = binaryName(child) + " does not name " + binaryName(node) + " as parent";
        return forest;
      }
      if (child->key < node->key) {
        forest.fault = binaryName(child) + " below the larger " + binaryName(node);
        return forest;
      }
      if (!seen.insert(child).second) {
        forest.fault = binaryName(child) + " is reached twice";
        return forest;
      }
      forest.nodes.push_back(child);
      children.push_back(binaryRef(child));
    }
    if (walkRing(heap, binaryRef(node), 2) != children) {
      forest.fault = "the walk's children of " + binaryName(node) + " are not its left and right";
      return forest;
    }
  }
  if (forest.nodes.size() != heap.size()) {
    forest.fault = std::to_string(forest.nodes.size()) + " nodes reached in a heap of " +
                   std::to_string(heap.size());
  }
  return forest;
}

std::string HeapChecker::checkStructure(const BinaryTreeHeap& heap) {
  return binaryForest(heap).fault;
}

std::string HeapChecker::checkOneBinaryTree(const BinaryTreeHeap& heap, BinaryForest& forest) {
  forest = binaryForest(heap);
  if (!forest.fault.empty()) return forest.fault;
  if (heap.rootCount > 1) return "more than one tree under the header";
  return {};
}

std::string HeapChecker::check(const SkewHeap& heap) {
  BinaryForest forest;
  if (std::string fault = checkOneBinaryTree(heap, forest); !fault.empty()) return fault;
  for (const BinaryTreeNode* node : forest.nodes) {
    if (node->rank != 0) return binaryName(node) + " has a rank";
    if (node->left == nullptr && node->right != nullptr)
      return binaryName(node) + " has a lone right child";
  }
  return {};
}

std::string HeapChecker::check(const LeftistHeap& heap) {
  BinaryForest forest;
  if (std::string fault = checkOneBinaryTree(heap, forest); !fault.empty()) return fault;
  for (const BinaryTreeNode* node : forest.nodes) {
    const std::uint32_t left = binaryRank(node->left);
    const std::uint32_t right = binaryRank(node->right);
    if (left < right)
      return binaryName(node) + ": left rank " + std::to_string(left) + " below right rank " +
             std::to_string(right);
    if (node->rank != right + 1)
      return binaryName(node) + " has rank " + std::to_string(node->rank) + ", expected " +
             std::to_string(right + 1);
    if (heap.rank(binaryRef(node)) != node->rank)
      return binaryName(node) + ": rank() answers another rank";
  }
  return {};
}

}  // namespace heapdemo
