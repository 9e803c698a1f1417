#include "test_support/heap_checker.h"

#include <bit>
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

std::string headerFault(const HeapNode* header) {
  if (header->key != 0) return "header key is not 0";
  if (header->parent != nullptr) return "header has a parent";
  if (header->next != header) return "header is in a list";
  return {};
}

}  // namespace

std::string HeapChecker::check(const PriorityHeap& heap) {
  if (const auto* array = dynamic_cast<const ArrayHeap*>(&heap)) return check(*array);
  if (const auto* binomial = dynamic_cast<const BinomialHeap*>(&heap)) return check(*binomial);
  if (const auto* fibonacci = dynamic_cast<const FibonacciHeap*>(&heap)) return check(*fibonacci);
  return "unknown heap kind";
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
    if (heap.degreeTable[d] != expected) {
      return "degree table entry " + std::to_string(d) + " is " +
             std::to_string(heap.degreeTable[d]) + ", expected " + std::to_string(expected);
    }
  }
  if (heap.degreeTable[heap.maxDegree + 1] != FibonacciHeap::kNone) {
    return "degree table has no end marker";
  }
  // Every tree is binomial, so a root of degree d bounds the degrees below it.
  for (std::uint32_t degree : walkDegrees) {
    if (degree > heap.maxDegree) return "a root's degree exceeds maxDegree";
  }
  return {};
}

std::vector<std::int32_t> HeapChecker::degreeTableOf(const FibonacciHeap& heap) {
  return {heap.degreeTable.begin(), heap.degreeTable.begin() + heap.maxDegree + 2};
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

}  // namespace heapdemo
