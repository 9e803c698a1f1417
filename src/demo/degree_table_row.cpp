#include "demo/degree_table_row.h"

#include <algorithm>
#include <limits>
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

// The table's entries by degree, ordered by place, a tree's rank left to right (roots shown
// nowhere after every tree, the empty entries last).
template <typename Places>
std::vector<DegreeTableEntry> orderedRow(const OperationTrace& trace, const Places& places) {
  const std::span<const NodeRef> named = trace.degreeTableRoots();
  std::vector<DegreeTableEntry> row;
  if (named.empty()) return row;
  const StepModel& model = trace.structure();
  for (std::size_t d = 0; d < named.size(); ++d) {
    DegreeTableEntry entry;
    entry.degree = static_cast<std::uint32_t>(d);
    entry.root = named[d];
    if (entry.root != 0) entry.key = model.keyAt(entry.root);
    row.push_back(entry);
  }
  using Place = typename Places::mapped_type;
  constexpr Place kNowhere = std::numeric_limits<Place>::max() - 1;
  const auto placeOf = [&](const DegreeTableEntry& e) {
    if (e.root == 0) return Place{kNowhere + 1};
    const auto it = places.find(e.root);
    return it != places.end() ? it->second : kNowhere;
  };
  // Stable: entries of one tree, and the empty ones, keep the order of their degrees.
  std::stable_sort(row.begin(), row.end(),
                   [&](const DegreeTableEntry& a, const DegreeTableEntry& b) {
                     return placeOf(a) < placeOf(b);
                   });
  return row;
}

}  // namespace

std::vector<DegreeTableEntry> degreeTableRow(const OperationTrace& trace) {
  if (trace.degreeTableRoots().empty()) return {};
  return orderedRow(trace, treeIndices(trace.structure()));
}

std::vector<DegreeTableEntry> degreeTableRow(const OperationTrace& trace, const TreeLayout& shown) {
  if (trace.degreeTableRoots().empty()) return {};
  // Each element's place: the x of its tree's top, as the layout stands (a parent comes after
  // its children, so the tops are found from the end).
  std::vector<std::int32_t> topX(shown.elements.size());
  std::unordered_map<NodeRef, std::int64_t> places;
  for (std::size_t k = shown.elements.size(); k-- > 0;) {
    const PlacedElement& e = shown.elements[k];
    topX[k] = e.parent == PlacedElement::kNone ? e.x : topX[e.parent];
    places.emplace(e.node, topX[k]);
  }
  return orderedRow(trace, places);
}

}  // namespace heapdemo
