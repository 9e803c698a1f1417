#include "demo/degree_table_row.h"

#include <algorithm>
#include <unordered_map>

#include "demo/operation_trace.h"

namespace heapdemo {

namespace {

// Every node of the forest to the index of the tree it stands in, the trees numbered left
// to right as the picture draws them: a ring's walk goes from its anchor's next round to
// the anchor.
std::unordered_map<NodeRef, std::size_t> treeIndices(const HeapWalk& walk) {
  std::unordered_map<NodeRef, std::size_t> index;
  const NodeRef header = walk.root();
  const NodeRef anchor = header != 0 ? walk.firstChild(header) : 0;
  if (anchor == 0) return index;
  std::size_t tree = 0;
  NodeRef top = walk.nextSibling(anchor);
  for (;;) {
    std::vector<NodeRef> pending{top};
    while (!pending.empty()) {
      const NodeRef x = pending.back();
      pending.pop_back();
      index.emplace(x, tree);
      const NodeRef child = walk.firstChild(x);
      if (child == 0) continue;
      NodeRef y = child;
      do {
        pending.push_back(y);
        y = walk.nextSibling(y);
      } while (y != child && y != 0);
    }
    if (top == anchor) break;
    top = walk.nextSibling(top);
    ++tree;
  }
  return index;
}

}  // namespace

std::vector<DegreeTableEntry> degreeTableRow(const OperationTrace& trace) {
  const std::span<const NodeRef> named = trace.degreeTableRoots();
  std::vector<DegreeTableEntry> row;
  if (named.empty()) return row;
  const StepModel& model = trace.structure();
  const auto trees = treeIndices(model);
  for (std::size_t d = 0; d < named.size(); ++d) {
    DegreeTableEntry entry;
    entry.degree = static_cast<std::uint32_t>(d);
    entry.root = named[d];
    if (entry.root != 0) entry.key = model.keyAt(entry.root);
    row.push_back(entry);
  }
  const std::size_t none = trees.size() + 1;
  const auto placeOf = [&](const DegreeTableEntry& e) {
    if (e.root == 0) return none + 1;
    const auto it = trees.find(e.root);
    return it != trees.end() ? it->second : none;
  };
  // Stable: entries of one tree, and the empty ones, keep the order of their degrees.
  std::stable_sort(row.begin(), row.end(),
                   [&](const DegreeTableEntry& a, const DegreeTableEntry& b) {
                     return placeOf(a) < placeOf(b);
                   });
  return row;
}

}  // namespace heapdemo
