#pragma once

#include "heaps/detail/record_pool.h"
#include "heaps/linked_node.h"

namespace heapdemo {

// How a LinkedNode record looks in the pool: handed out alone in its ring with its key and
// a null parent; taken back with a null parent, which tells a released record from an
// element, linked through next.
struct LinkedNodeRecords {
  static void handOut(LinkedNode& node, Key key) {
    node = LinkedNode{key, 0, false, nullptr, nullptr, &node, &node};
  }
  static void free(LinkedNode& node, LinkedNode* nextFree) {
    node = LinkedNode{0, 0, false, nullptr, nullptr, nextFree, nullptr};
  }
  static LinkedNode* nextFree(const LinkedNode& node) { return node.next; }
};

// The records of the textbook Fibonacci heap and the pairing heap. acquire(key) hands out a
// detached record; owns(address) tells the pool's records from any other address.
using LinkedNodePool = detail::RecordPool<LinkedNode, LinkedNodeRecords>;

}  // namespace heapdemo
