#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "demo/heap_change.h"
#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// How a kind's costs are analysed.
enum class CostAnalysis : std::uint8_t {
  // A potential Φ = scale · (the textbook potential) pays for the expensive operations.
  Potential,
  // Worst-case bounds per operation; Φ = 0.
  WorstCase,
  // No bound: Φ = 0, and the actual cost is all there is (the course Fibonacci heap).
  None,
};

// Each kind's potential, scaled to the unit of work of heaps/work_counts.h (one step that
// the rule counts is one unit). The textbook potential pays one unit per root, mark, heavy
// node or tree; the rule may charge more for what that unit pays for, so Φ = scale ·
// textbook Φ, with scale the units the rule charges for it:
//  - lazy Fibonacci: textbook t + 2m (roots, marked nodes); scale 2, since a consolidation
//    link costs a comparison and a link (2 units) and lowers t by 1, and a cascading cut
//    (1 unit) adds a root and clears a mark (textbook −1).
//  - binomial: the number of trees; scale 1, since a link is one unit (the Link step; its
//    comparison is no step of its own) and lowers the number of trees by 1.
//  - skew: the right-heavy nodes (right subtree larger than the left); scale 2, since each
//    node of a meld's path costs a comparison and a swap of its children.
//  - pairing: Σ log2 of the subtree sizes in the child–sibling binary form (a node's left
//    is its newest child, its right the next older sibling; each tree of a forest on its
//    own); scale 2, since a link costs a comparison and a link.
//  - binary, 3-ary and leftist heaps: worst-case bounds, Φ = 0.
//  - the course Fibonacci heap: its delete-min scans every root and never links them, so no
//    potential gives it a logarithmic amortized cost: Φ = 0 and no bound.
struct KindPotential {
  HeapKind kind;
  CostAnalysis analysis;
  // Units of work per unit of textbook potential; 0 where Φ = 0.
  double scale;
  // The textbook potential in words, English (a source text the front ends translate);
  // empty where Φ = 0.
  std::string_view textbook;
};

// The row of a kind. O(1).
const KindPotential& kindPotential(HeapKind kind);

// The kind's Φ of heap as it stands, scaled, recomputed from its walk and its node facts
// (marks): for checking the Φ a cost table keeps from the steps. O(n).
double potentialOf(const PriorityHeap& heap, HeapKind kind);

// The kind's bound on one operation of the given kind on a heap of n elements, in units of
// work: amortized for the kinds with a potential, worst case for the others; none for the
// course Fibonacci heap and for a clear. A fill and a list are bounded per key, as inserts.
// A meld's bound here is its union's, on the n elements of both heaps; the row of a meld of
// k keys adds k inserts' bounds at that n, for the potential its second heap brings
// (CostTable). A build's n is the number of keys it builds from.
// The constants, with log2 and logφ (φ the golden ratio; a Fibonacci heap's degrees stay
// below logφ n):
//  - lazy Fibonacci: insert 3; find-min 0; delete-min 3·logφ n; decrease 9;
//    delete 3·logφ n + 7; meld's union 1 (one comparison of the minima).
//  - binomial: insert 1; find-min log2 n; delete-min 2·log2 n; meld's union 0 (each link,
//    one unit, leaves one tree fewer).
//  - skew: insert, delete-min and meld 6·log2(n + 1) + 4; find-min 0.
//  - pairing: insert 2·log2(n + 1) + 2 (met exactly: its one link raises Φ by
//    2·log2(n + 1)); find-min 0; delete-min 6·log2(n + 1) + 4; decrease and delete
//    6·log2(n + 1) + 8; meld's union 4·log2(n + 1) + 2 (one link).
//  - binary: insert and decrease 2·log2(n + 1) + 2; delete-min and increase 3·log2(n + 1) + 3;
//    build 4n + 4; sort n·(3·log2(n + 1) + 3).
//  - 3-ary: insert and decrease 2·log3(2n + 1) + 2; delete-min and increase 4·log3(2n + 1) + 4;
//    build 4n + 4; sort n·(4·log3(2n + 1) + 4).
//  - leftist: insert, delete-min and meld 4·log2(n + 1) + 4 (two right paths of at most
//    log2(n + 1) nodes each, a comparison, a swap and a rank per node); find-min 0.
// O(1).
std::optional<double> costBound(HeapKind kind, HeapChange::Kind operation, std::uint64_t n);

}  // namespace heapdemo
