#include "costs/kind_potential.h"

#include <cmath>
#include <vector>

#include "heaps/node_facts.h"

namespace heapdemo {

namespace {

constexpr KindPotential kRows[] = {
    {HeapKind::Binary, CostAnalysis::WorstCase, 0, ""},
    {HeapKind::Dary, CostAnalysis::WorstCase, 0, ""},
    {HeapKind::Binomial, CostAnalysis::Potential, 1, "the number of trees"},
    {HeapKind::Fibonacci, CostAnalysis::None, 0, ""},
    {HeapKind::LazyFibonacci, CostAnalysis::Potential, 2, "roots + 2 × marked nodes"},
    {HeapKind::Pairing, CostAnalysis::Potential, 2,
     "Σ log2 of the subtree sizes in the child–sibling binary form"},
    {HeapKind::Skew, CostAnalysis::Potential, 2, "the number of right-heavy nodes"},
    {HeapKind::Leftist, CostAnalysis::WorstCase, 0, ""},
};

// One element of a walk in preorder: its parent's index (-1 for a root) and its children's
// indices in walk order, left to right.
struct Element {
  std::ptrdiff_t parent;
  std::vector<std::size_t> children;
  NodeRef node;
};

// The forest under the header in preorder, by an explicit stack: a pairing or skew heap can
// be a path as long as the heap is large.
std::vector<Element> forestOf(const HeapWalk& heap, HeapKind kind) {
  std::vector<Element> elements;
  if (!hasElements(heap, kind)) return elements;
  std::vector<std::size_t> pending;
  forEachChild(heap, heap.root(), [&](NodeRef root) {
    elements.push_back({-1, {}, root});
    return true;
  });
  for (std::size_t i = elements.size(); i-- > 0;) pending.push_back(i);
  while (!pending.empty()) {
    const std::size_t at = pending.back();
    pending.pop_back();
    const std::size_t first = elements.size();
    forEachChild(heap, elements[at].node, [&](NodeRef child) {
      elements[at].children.push_back(elements.size());
      elements.push_back({static_cast<std::ptrdiff_t>(at), {}, child});
      return true;
    });
    for (std::size_t i = elements.size(); i-- > first;) pending.push_back(i);
  }
  return elements;
}

// The subtree sizes of a forest made by forestOf: children come after their parent.
std::vector<double> sizesOf(const std::vector<Element>& elements) {
  std::vector<double> sizes(elements.size(), 1.0);
  for (std::size_t i = elements.size(); i-- > 0;)
    if (elements[i].parent >= 0) sizes[static_cast<std::size_t>(elements[i].parent)] += sizes[i];
  return sizes;
}

double textbookPotential(const PriorityHeap& heap, HeapKind kind) {
  const std::vector<Element> elements = forestOf(heap, kind);
  double phi = 0;
  switch (kind) {
    case HeapKind::Binomial:
      for (const Element& element : elements) phi += element.parent < 0 ? 1 : 0;
      return phi;
    case HeapKind::LazyFibonacci: {
      const NodeFacts* const facts = heap.facts();
      for (const Element& element : elements) {
        if (element.parent < 0) phi += 1;
        if (facts != nullptr && facts->marked(element.node)) phi += 2;
      }
      return phi;
    }
    case HeapKind::Skew: {
      // A node with one child has it on the left: a meld always leaves its path there.
      const std::vector<double> sizes = sizesOf(elements);
      for (const Element& element : elements)
        if (element.children.size() == 2 && sizes[element.children[1]] > sizes[element.children[0]])
          phi += 1;
      return phi;
    }
    case HeapKind::Pairing: {
      // Binary form: a node's left is its first child (the newest), its right the next
      // sibling; a root's binary size is its tree's, a child's its own tree's and those of
      // the siblings after it.
      const std::vector<double> sizes = sizesOf(elements);
      for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].parent < 0) phi += std::log2(sizes[i]);
        double after = 0;
        const std::vector<std::size_t>& children = elements[i].children;
        for (std::size_t j = children.size(); j-- > 0;) {
          after += sizes[children[j]];
          phi += std::log2(after);
        }
      }
      return phi;
    }
    default:
      return 0;
  }
}

double log2Of(double x) {
  return x > 1 ? std::log2(x) : 0;
}

}  // namespace

const KindPotential& kindPotential(HeapKind kind) {
  // A kind added later without a row here states nothing: Φ = 0 and no bound.
  static constexpr KindPotential kUnknown = {HeapKind::Binary, CostAnalysis::None, 0, ""};
  for (const KindPotential& row : kRows)
    if (row.kind == kind) return row;
  return kUnknown;
}

double potentialOf(const PriorityHeap& heap, HeapKind kind) {
  return kindPotential(kind).scale * textbookPotential(heap, kind);
}

std::optional<double> costBound(HeapKind kind, HeapChange::Kind operation, std::uint64_t n) {
  using Op = HeapChange::Kind;
  if (operation == Op::Clear) return std::nullopt;
  const bool inserts = operation == Op::Add || operation == Op::AddList || operation == Op::Fill;
  const double size = static_cast<double>(n);
  const double log2n = log2Of(size);
  const double log2n1 = std::log2(size + 1);
  // logφ n: a Fibonacci heap of n elements has no degree above it.
  const double logPhi = log2n / std::log2((1 + std::sqrt(5.0)) / 2);
  switch (kind) {
    case HeapKind::LazyFibonacci:
      if (inserts) return 3;
      if (operation == Op::FindMin) return 0;
      // The union concatenates the root lists and compares the two minima: one unit.
      if (operation == Op::Meld) return 1;
      if (operation == Op::DecreaseSelected) return 9;
      if (operation == Op::DeleteSelected) return 3 * logPhi + 7;
      return 3 * logPhi;
    case HeapKind::Binomial:
      if (inserts) return 1;
      // The union's work is its links, one unit each, and each link leaves one tree fewer.
      if (operation == Op::Meld) return 0;
      if (operation == Op::FindMin) return log2n;
      return 2 * log2n;
    case HeapKind::Skew:
      if (operation == Op::FindMin) return 0;
      return 6 * log2n1 + 4;
    case HeapKind::Pairing:
      if (inserts) return 2 * log2n1 + 2;
      if (operation == Op::FindMin) return 0;
      if (operation == Op::DeleteMin) return 6 * log2n1 + 4;
      // The union links the two roots (2 units); linking trees of a and b nodes raises the
      // textbook Φ by log2(a + b) + log2(a + b − 1) − log2 a − log2 b < 2·log2(n + 1).
      if (operation == Op::Meld) return 4 * log2n1 + 2;
      return 6 * log2n1 + 8;
    case HeapKind::Binary:
      if (operation == Op::FindMin) return 0;
      // Bottom-up: a sift-down from height h costs at most 3h + 1 (two comparisons and a
      // move a level, the place), and the heights of a heap of n sum to less than n.
      if (operation == Op::Build) return 4 * size + 4;
      if (operation == Op::Sort) return size * (3 * log2n1 + 3);
      if (inserts || operation == Op::Decrease) return 2 * log2n1 + 2;
      return 3 * log2n1 + 3;
    case HeapKind::Dary: {
      if (operation == Op::FindMin) return 0;
      const double levels = std::log(2 * size + 1) / std::log(3.0);
      // Four units a level and the heights of a 3-ary heap sum to less than n / 2.
      if (operation == Op::Build) return 4 * size + 4;
      if (operation == Op::Sort) return size * (4 * levels + 4);
      if (inserts || operation == Op::Decrease) return 2 * levels + 2;
      return 4 * levels + 4;
    }
    case HeapKind::Leftist:
      if (operation == Op::FindMin) return 0;
      return 4 * log2n1 + 4;
    default:
      return std::nullopt;
  }
}

}  // namespace heapdemo
