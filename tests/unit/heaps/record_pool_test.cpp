#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <type_traits>
#include <vector>

#include "heaps/binary_tree_node_pool.h"
#include "heaps/linked_node_pool.h"
#include "heaps/node_pool.h"

namespace heapdemo {
namespace {

std::uintptr_t address(const void* record) {
  return reinterpret_cast<std::uintptr_t>(record);
}

// Enough records for many chunks, past the largest chunk size, so that owns() has to find
// the right chunk among chunks that lie anywhere in memory.
constexpr int kRecords = 20'000;

TEST(RecordPool, OwnsEveryRecordHandedOutAndNoOtherAddress) {
  LinkedNodePool pool;
  std::vector<LinkedNode*> taken;
  for (int i = 0; i < kRecords; ++i) taken.push_back(pool.acquire(static_cast<Key>(i)));
  const std::set<std::uintptr_t> handedOut = [&] {
    std::set<std::uintptr_t> addresses;
    for (const LinkedNode* node : taken) addresses.insert(address(node));
    return addresses;
  }();
  ASSERT_EQ(handedOut.size(), taken.size());
  for (const LinkedNode* node : taken) {
    ASSERT_TRUE(pool.owns(address(node)));
    // Inside a record, but not its start.
    ASSERT_FALSE(pool.owns(address(node) + 1));
    ASSERT_FALSE(pool.owns(address(node) + sizeof(LinkedNode) / 2));
    // The records beside one: owned exactly when they were handed out too; the newest
    // chunk's records beyond the last one handed out are not written yet.
    for (const std::uintptr_t beside :
         {address(node) - sizeof(LinkedNode), address(node) + sizeof(LinkedNode)})
      ASSERT_EQ(pool.owns(beside), handedOut.count(beside) == 1);
  }
  const LinkedNode elsewhere{};
  EXPECT_FALSE(pool.owns(address(&elsewhere)));
  EXPECT_FALSE(pool.owns(0));
  EXPECT_GE(pool.bytesReserved(), kRecords * sizeof(LinkedNode));
  // Less than one largest chunk more than it holds.
  EXPECT_LT(pool.bytesReserved(), (kRecords + 4096) * sizeof(LinkedNode));
}

TEST(RecordPool, TakenBackRecordsStayOwnedAndComeBackLastInFirstOut) {
  LinkedNodePool pool;
  std::vector<LinkedNode*> taken;
  for (int i = 0; i < kRecords; ++i) taken.push_back(pool.acquire(1));
  const std::size_t reserved = pool.bytesReserved();
  for (int i = 0; i < kRecords; i += 3) {
    pool.release(taken[i]);
    // A released record says so: its parent is null.
    EXPECT_EQ(taken[i]->parent, nullptr);
    EXPECT_TRUE(pool.owns(address(taken[i])));
  }
  for (int i = (kRecords - 1) / 3 * 3; i >= 0; i -= 3) {
    LinkedNode* const again = pool.acquire(7);
    ASSERT_EQ(again, taken[i]);
    EXPECT_EQ(again->key, 7u);
    EXPECT_EQ(again->next, again);
    EXPECT_EQ(again->prev, again);
  }
  EXPECT_EQ(pool.bytesReserved(), reserved);
}

// Two pools of each kind of record, filled in turns so that their chunks lie side by side
// in memory, beside a block of the same records from elsewhere: each pool owns exactly its
// own records, whichever chunk they are in, and nothing of its neighbours'.
template <class Pool>
class RecordPoolNeighbours : public testing::Test {};

using Pools = testing::Types<LinkedNodePool, NodePool, BinaryTreeNodePool>;
TYPED_TEST_SUITE(RecordPoolNeighbours, Pools);

template <class Pool>
auto* take(Pool& pool) {
  if constexpr (std::is_same_v<Pool, BinaryTreeNodePool>)
    return pool.acquire(1, 0);
  else
    return pool.acquire(1);
}

TYPED_TEST(RecordPoolNeighbours, EachOwnsItsOwnRecordsAndNoneOfTheOthers) {
  TypeParam first;
  TypeParam second;
  using Node = std::remove_pointer_t<decltype(take(first))>;
  const auto foreign = std::make_unique<Node[]>(kRecords);
  std::vector<std::uintptr_t> ofFirst;
  std::vector<std::uintptr_t> ofSecond;
  for (int i = 0; i < kRecords; ++i) {
    ofFirst.push_back(address(take(first)));
    // The second pool takes half as many, so that its chunks come at other moments.
    if (i % 2 == 0) ofSecond.push_back(address(take(second)));
  }
  for (const auto& [pool, own, other] :
       {std::tuple{&first, &ofFirst, &ofSecond}, std::tuple{&second, &ofSecond, &ofFirst}}) {
    for (const std::uintptr_t record : *own) {
      ASSERT_TRUE(pool->owns(record));
      ASSERT_FALSE(pool->owns(record + sizeof(Node) - 1));
    }
    for (const std::uintptr_t record : *other) ASSERT_FALSE(pool->owns(record));
    for (int i = 0; i < kRecords; ++i) ASSERT_FALSE(pool->owns(address(&foreign[i])));
    EXPECT_FALSE(pool->owns(0));
    EXPECT_FALSE(pool->owns(~std::uintptr_t{0} / sizeof(Node) * sizeof(Node)));
  }
}

// Each pool hands a record out whole, whatever it held before it was taken back.
TEST(RecordPool, EachKindOfRecordIsHandedOutDetached) {
  NodePool nodes;
  HeapNode* const node = nodes.acquire(5);
  *node = HeapNode{9, 3, node, node, nullptr};
  nodes.release(node);
  HeapNode* const again = nodes.acquire(6);
  ASSERT_EQ(again, node);
  EXPECT_EQ(again->key, 6u);
  EXPECT_EQ(again->degree, 0u);
  EXPECT_EQ(again->parent, nullptr);
  EXPECT_EQ(again->child, nullptr);
  EXPECT_EQ(again->next, again);

  BinaryTreeNodePool trees;
  BinaryTreeNode* const tree = trees.acquire(5, 1);
  *tree = BinaryTreeNode{9, 4, tree, tree, tree};
  trees.release(tree);
  BinaryTreeNode* const back = trees.acquire(8, 2);
  ASSERT_EQ(back, tree);
  EXPECT_EQ(back->key, 8u);
  EXPECT_EQ(back->rank, 2u);
  EXPECT_EQ(back->parent, nullptr);
  EXPECT_EQ(back->left, nullptr);
  EXPECT_EQ(back->right, nullptr);
}

}  // namespace
}  // namespace heapdemo
