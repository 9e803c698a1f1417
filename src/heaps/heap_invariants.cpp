/*
 * Checks the links, counts and key order of several heap layouts, and compares some of them with
 * what the HeapWalk interface reports. Faults come back as text, returned directly or in a fault
 * field; an empty string means none was found. Array heaps are checked by position arithmetic.
 * Node heaps are followed from the header with a pending list instead of recursion, and a set of
 * visited nodes stops at shared nodes and cycles.
 */
#include "heaps/heap_invariants.h"

#include <algorithm>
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

// The walk starts after the anchor, so the anchor comes last in children. The caller passes one
// seen set for the whole forest, which also catches a node that sits in two rings.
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
    // Lets one child more than degree through. A ring that closes with exactly one extra is caught
    // by the count comparison after the loop: degree 0 with one child gives 1 != 0.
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
    // Three children must have degrees 2, 1, 0. The child count can stand for the node's degree
    // because childRing has already found them equal.
    const std::uint64_t expected = children.size() - 1 - i;
    if (children[i]->degree != expected) {
      return nodeName(node) + ": child " + std::to_string(i + 1) + " in walk order has degree " +
             std::to_string(children[i]->degree) + ", expected " + std::to_string(expected);
    }
  }
  return {};
}

// The ring the walk gives for x's children, at most limit of them.
std::vector<NodeRef> walkRing(const HeapWalk& walk, NodeRef x, std::size_t limit) {
  std::vector<NodeRef> ring;
  const NodeRef first = walk.firstChild(x);
  if (first == 0) return ring;
  NodeRef child = first;
  do {
    // Stepping before storing puts the first child last, as childRing does. Up to limit + 1
    // entries are stored, so an overlong or unclosed ring can't equal an expected list of at most
    // limit entries.
    child = walk.nextSibling(child);
    ring.push_back(child);
  } while (child != first && ring.size() <= limit);
  return ring;
}

}  // namespace

std::string HeapInvariants::linkedName(const LinkedNode* node) {
  return "node " + std::to_string(node->key);
}

// Heap order below every parent that is not the header.
std::string HeapInvariants::linkedHeapOrder(const std::vector<const LinkedNode*>& nodes,
                                            const LinkedNode* header) {
  // Dereferences node->parent without a null test, so nodes must come from linkedForest, which
  // appends a node only after matching its parent link. Equal keys are in order.
  for (const LinkedNode* node : nodes) {
    if (node->parent != header && node->key < node->parent->key)
      return "heap order broken: " + linkedName(node) + " below " + linkedName(node->parent);
  }
  return {};
}

std::string HeapInvariants::headerFault(const HeapNode* header) {
  if (header->key != 0) return "header key is not 0";
  if (header->parent != nullptr) return "header has a parent";
  if (header->next != header) return "header is in a list";
  return {};
}

std::string HeapInvariants::binaryName(const BinaryTreeNode* node) {
  return "node " + std::to_string(node->key);
}

std::uint32_t HeapInvariants::binaryRank(const BinaryTreeNode* node) {
  // A missing child has rank 0, so both sides can be compared without a null test.
  return node != nullptr ? node->rank : 0;
}
NodeRef HeapInvariants::binaryRef(const BinaryTreeNode* node) {
  return reinterpret_cast<NodeRef>(node);
}

// most must include the element root() names, even a header, because seen starts at 1 for it. With
// most = 3, the third child counted raises seen to 4 and is reported; this also ends a walk caught
// in a cycle.
std::string HeapInvariants::checkWalkOrder(const HeapWalk& heap, std::size_t most) {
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

std::string HeapInvariants::check(const ArrayHeap& heap) {
  if (heap.count > heap.capacity) return "count exceeds capacity";
  // 80 / 20 = 4 has a single bit and passes, 60 / 20 = 3 does not. Capacity 0 is rejected too, as
  // it has no bit set.
  if (heap.capacity % 20 != 0 || !std::has_single_bit(heap.capacity / 20)) {
    return "capacity " + std::to_string(heap.capacity) + " is not 20 * 2^k";
  }
  if ((heap.count == 0) != (heap.root() == 0)) return "root disagrees with count";
  for (std::uint64_t i = 2; i <= heap.count; ++i) {
    // Inverse of the first-child formula below: with arity 3, position 5 gives (5 - 2) / 3 + 1 =
    // 2, and parent 2 has its first child at 3 * 1 + 2 = 5.
    const std::uint64_t parent = (i - 2) / heap.arity + 1;
    if (heap.keys[i] < heap.keys[parent]) return "heap order broken" + at(i);
  }
  for (std::uint64_t p = 1; p <= heap.count; ++p) {
    // Formed in 64 bits, so a large position times the arity cannot wrap and make a leaf look like
    // a parent.
    const std::uint64_t first = std::uint64_t{heap.arity} * (p - 1) + 2;
    if (first > heap.count) {
      if (heap.firstChild(p) != 0) return "firstChild of a leaf" + at(p);
      continue;
    }
    // The last parent may have fewer than arity children: with arity 3 and count 6, parent 2 has
    // first = 5 and last = min(7, 6) = 6.
    const std::uint64_t last = std::min<std::uint64_t>(first + heap.arity - 1, heap.count);
    if (heap.firstChild(p) != first) return "firstChild wrong" + at(p);
    // The ring from the first child: first, last, last - 1, ..., first + 1, first.
    NodeRef child = heap.nextSibling(first);
    // Takes at most arity - 1 steps, so a broken ring cannot hold the loop. A lone child skips it
    // and must be its own next sibling.
    for (std::uint64_t expected = last; expected > first; --expected) {
      if (child != expected) return "sibling ring out of order below" + at(p);
      child = heap.nextSibling(child);
    }
    if (child != first) return "sibling ring not closed below" + at(p);
  }
  return {};
}

// Stops at the first fault, with nodes counting only those finished by then, the header left out.
// Roots are not compared with the header's key, and the header's own list is not held to the
// binomial shape, so roots may have any degrees in any order.
HeapInvariants::NodeCount HeapInvariants::checkForest(const NodeHeap& heap) {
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

// The anchor's degree comes last. More than header->degree entries mean that the ring is longer
// than the root count or does not close.
std::vector<std::uint32_t> HeapInvariants::rootDegrees(const NodeHeap& heap) {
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

// Appends a parent before its children and stops at the first fault, keeping the nodes reached so
// far. Keys below the header are not compared here; linkedHeapOrder does that.
HeapInvariants::LinkedForest HeapInvariants::linkedForest(const LinkedNodeHeap& heap) {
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
      // The walk starts at anchor->next. If that node's prev names some other node, the ring can
      // close without passing the anchor, even though next and prev agree at each node visited.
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

std::string HeapInvariants::checkStructure(const LinkedNodeHeap& heap) {
  return linkedForest(heap).fault;
}

HeapInvariants::BinaryForest HeapInvariants::binaryForest(const BinaryTreeHeap& heap) {
  BinaryForest forest;
  const BinaryTreeNode* const header = &heap.header;
  if (header->key != 0 || header->rank != 0 || header->parent != nullptr ||
      header->left != nullptr || header->right != nullptr) {
    forest.fault = "the header holds a key, a rank or links";
    return forest;
  }
  // Must come before the loops below, which index roots up to rootCount.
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
  // walkRing lists the first child last, so the header's firstChild must be the last root: for
  // roots r0, r1, r2 it is r2, whose next sibling is r0. An empty heap must give no first child.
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
    // The push_back below may move the vector's storage, so the loop works by index and copies the
    // pointer out.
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
    // With both children present, firstChild must be the right one and its next sibling the left.
    // A lone left and a lone right child give the same ring of one, so the walk does not tell them
    // apart.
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

// Unlike the LinkedNodeHeap overload this covers heap order too, as binaryForest compares keys;
// ranks below the header are not checked.
std::string HeapInvariants::checkStructure(const BinaryTreeHeap& heap) {
  return binaryForest(heap).fault;
}

// Replaces what forest held, so the caller can go on with its nodes without a second walk. With
// several roots only the returned text tells the fault, and forest.fault stays empty. An empty
// heap passes.
std::string HeapInvariants::checkOneBinaryTree(const BinaryTreeHeap& heap, BinaryForest& forest) {
  forest = binaryForest(heap);
  if (!forest.fault.empty()) return forest.fault;
  if (heap.rootCount > 1) return "more than one tree under the header";
  return {};
}

}  // namespace heapdemo
