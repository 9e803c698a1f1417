#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "heaps/priority_heap.h"

namespace heapdemo::testing {

// A tree of any shape behind the heap interface, for layouts no real heap makes. Element
// 1 is the root; add() appends a child, and children are walked in the order added.
class FakeHeap : public PriorityHeap {
 public:
  explicit FakeHeap(Key rootKey) { elements.push_back({rootKey, 0, {}}); }

  // A new child of parent, walked after its earlier children; returns its NodeRef.
  NodeRef add(NodeRef parent, Key key) {
    elements.push_back({key, parent, {}});
    const NodeRef child = elements.size();
    at(parent).children.push_back(child);
    return child;
  }

  // A chain of length elements below (and including) the root, each the only child of
  // the one before; returns the lowest.
  NodeRef chainBelow(NodeRef top, std::uint32_t length, Key key) {
    for (std::uint32_t i = 0; i < length; ++i) top = add(top, key);
    return top;
  }

  Key insert(Key) override { throw std::logic_error("not used"); }
  Key extractMin() override { throw std::logic_error("not used"); }
  Key findMin() const override { throw std::logic_error("not used"); }
  const Pseudocode& pseudocodeOf(CodedOperation) const override {
    throw std::logic_error("not used");
  }
  NodeRef root() const override { return 1; }

  // The walk starts after the entry, so the entry is the child visited last.
  NodeRef firstChild(NodeRef x) const override {
    const auto& children = at(x).children;
    return children.empty() ? 0 : children.back();
  }

  NodeRef nextSibling(NodeRef x) const override {
    const NodeRef parent = at(x).parent;
    if (parent == 0) return x;
    const auto& ring = at(parent).children;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      if (ring[i] == x) return ring[(i + 1) % ring.size()];
    }
    throw std::logic_error("not a child of its parent");
  }

  Key keyAt(NodeRef x) const override { return at(x).key; }

 private:
  struct Element {
    Key key;
    NodeRef parent;
    std::vector<NodeRef> children;
  };

  const Element& at(NodeRef x) const { return elements.at(x - 1); }
  Element& at(NodeRef x) { return elements.at(x - 1); }

  std::vector<Element> elements;
};

}  // namespace heapdemo::testing
