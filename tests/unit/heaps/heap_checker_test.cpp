// The checker must notice each kind of damage it claims to check, or the other suites'
// clean results mean nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "heaps/binary_heap.h"
#include "heaps/binomial_heap.h"
#include "heaps/fibonacci_heap.h"
#include "heaps/heap_node.h"
#include "test_support/fake_heap.h"
#include "test_support/heap_test_support.h"

namespace heapdemo::testing {
namespace {

// Opens the array fields to the test.
class OpenBinaryHeap : public BinaryHeap {
 public:
  using ArrayHeap::capacity;
  using ArrayHeap::count;
  using ArrayHeap::keys;
};

// For the node heaps a NodeRef is the node's address as an integer, so the cast gives write access
// to the node itself. Array heaps number positions instead, and their refs must not come here.
HeapNode* node(NodeRef ref) {
  return reinterpret_cast<HeapNode*>(ref);
}

struct ArrayDamage {
  std::string name;
  std::function<void(OpenBinaryHeap&)> damage;
  std::string fault;  // part of the expected message
};

class ArrayCheckerDamage : public ::testing::TestWithParam<ArrayDamage> {};

// The keys go in ascending, so each stays where it was put and position i holds key i. Writing 0
// at position 4 thus places it below the 2 at position 2. A new array starts with capacity 20,
// which a count of 21 exceeds by one, and 30 is no doubling of 20.
TEST_P(ArrayCheckerDamage, IsReported) {
  OpenBinaryHeap heap;
  for (Key k : {1u, 2u, 3u, 4u, 5u}) heap.insert(k);
  ASSERT_EQ(HeapChecker::check(heap), "");
  GetParam().damage(heap);
  EXPECT_NE(HeapChecker::check(heap).find(GetParam().fault), std::string::npos)
      << HeapChecker::check(heap);
}

INSTANTIATE_TEST_SUITE_P(
    Checker, ArrayCheckerDamage,
    ::testing::Values(ArrayDamage{"HeapOrder", [](OpenBinaryHeap& h) { h.keys[4] = 0; },
                                  "heap order broken at position 4"},
                      ArrayDamage{"CountAboveCapacity", [](OpenBinaryHeap& h) { h.count = 21; },
                                  "count exceeds capacity"},
                      ArrayDamage{"OddCapacity", [](OpenBinaryHeap& h) { h.capacity = 30; },
                                  "capacity 30"}),
    [](const auto& info) { return info.param.name; });

// The test calls damage twice on the same header, so each function must be its own inverse. One
// that cannot work out the old value from the forest has to remember it between the calls.
struct NodeDamage {
  std::string name;
  HeapKind kind;
  // Gets the header; damages the forest.
  std::function<void(HeapNode*)> damage;
  std::string fault;
};

class NodeCheckerDamage : public ::testing::TestWithParam<NodeDamage> {};

TEST_P(NodeCheckerDamage, IsReported) {
  // Binomial: roots 2 (4 (7), 9), 1 (8), 3; anchor 3.
  auto heap = heapWith(GetParam().kind, {4, 7, 2, 9, 1, 8, 3});
  ASSERT_EQ(HeapChecker::check(*heap), "");
  HeapNode* header = node(heap->root());
  GetParam().damage(header);
  // The message is kept because the heap is repaired before the test ends. It is matched by a part
  // of its text, so the checker may add details such as keys or positions.
  const std::string fault = HeapChecker::check(*heap);
  EXPECT_NE(fault, "");
  EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
  GetParam().damage(header);  // each damage undoes itself, so the heap releases cleanly
}

INSTANTIATE_TEST_SUITE_P(Checker, NodeCheckerDamage,
                         ::testing::Values(NodeDamage{"RootDegreeWrong", HeapKind::Binomial,
                                                      [](HeapNode* h) { h->degree ^= 4; },
                                                      "children"},
                                           NodeDamage{"KeyBelowParent", HeapKind::Binomial,
                                                      [](HeapNode* h) {
                                                        // The anchor is the root drawn last, so its next is
                                                        // the first drawn, root 2, whose own child pointer
                                                        // leads to 9. The swap gives 9 (4 (7), 2), with 2
                                                        // below 9.
                                                        std::swap(h->child->next->key,
                                                                  h->child->next->child->key);
                                                      },
                                                      "heap order broken"},
                                           NodeDamage{"ParentNotPointingBack", HeapKind::Fibonacci,
                                                      [](HeapNode* h) {
                                                        // c is a child of the anchor root, so its rightful
                                                        // parent is h->child. The first call points it at
                                                        // the header instead, and the second sees the header
                                                        // there and restores it.
                                                        HeapNode* c = h->child->child;
                                                        c->parent = c->parent == h ? h->child : h;
                                                      },
                                                      "does not point back"},
                                           NodeDamage{"RootsOutOfOrder", HeapKind::Binomial,
                                                      [](HeapNode* h) {
                                                        // The first call moves the anchor from root 3 on to
                                                        // root 2. The ring itself stays whole, but now reads
                                                        // 1 (8), 3, 2, with degrees 1, 0, 2 in place of 2,
                                                        // 1, 0.
                                                        static HeapNode* saved = nullptr;
                                                        std::swap(saved, h->child);
                                                        if (h->child == nullptr)
                                                          h->child = saved->next;
                                                      },
                                                      "degree"},
                                           NodeDamage{"RingNotClosed", HeapKind::Fibonacci,
                                                      [](HeapNode* h) {
                                                        static HeapNode* saved = nullptr;
                                                        HeapNode* a = h->child;
                                                        if (saved == nullptr) {
                                                          saved = a->next;
                                                          // The root ring now runs from the anchor into that
                                                          // root's own children. Those are also reached from
                                                          // their parent, so a walk meets a node a second
                                                          // time. The old link is kept in saved because
                                                          // nothing else in the forest is asked for it.
                                                          a->next = a->child;
                                                        } else {
                                                          a->next = saved;
                                                          saved = nullptr;
                                                        }
                                                      },
                                                      "reached twice"}),
                         [](const auto& info) { return info.param.name; });

// A kind without a part of its own is held to the walk's heap order: a child below its
// parent anywhere in the tree is found, equal keys are sound, and so is the dispatch's answer
// for such a heap.
TEST(Checker, HeapOfNoKnownEngineIsHeldToTheWalksOrder) {
  FakeHeap sound(3);
  const NodeRef five = sound.add(1, 5);
  sound.add(1, 3);
  sound.chainBelow(five, 4, 5);
  EXPECT_EQ(HeapChecker::check(sound), "");

  FakeHeap deep(3);
  // The returned node holds 6, and 5 is added below it. The 5 is still above the root's 3, so only
  // a comparison with the direct parent finds the fault.
  const NodeRef low = deep.chainBelow(deep.add(1, 4), 3, 6);
  deep.add(low, 5);
  EXPECT_EQ(HeapChecker::check(deep), "heap order broken: key 5 below 6");

  FakeHeap ring(1);
  // The root and the ten keys 2 to 11 make 11 elements. A limit of 10 must fail and 11 must pass,
  // which fixes the limit as inclusive.
  for (Key key = 2; key < 12; ++key) ring.add(1, key);
  EXPECT_EQ(HeapChecker::checkWalkOrder(ring, 10), "the walk does not end within 10 elements");
  EXPECT_EQ(HeapChecker::checkWalkOrder(ring, 11), "");
}

// A binomial heap has a header exactly while it holds keys, so a header without a child
// contradicts itself. The pointer is put back before the end, so that the node hangs from the heap
// again when it is released.
TEST(Checker, NonEmptyBinomialHeaderWithoutRootsIsReported) {
  auto heap = heapWith(HeapKind::Binomial, {5});
  HeapNode* header = node(heap->root());
  HeapNode* only = header->child;
  header->child = nullptr;
  EXPECT_EQ(HeapChecker::check(*heap), "header without roots in a non-empty heap");
  header->child = only;
  EXPECT_EQ(HeapChecker::check(*heap), "");
}

}  // namespace
}  // namespace heapdemo::testing
