#include "costs/potential_meter.h"

#include <bit>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "heaps/heap_step.h"

namespace heapdemo {

namespace {

// Keeps the textbook potential of a binomial or Fibonacci heap up to date from its steps:
// the number of roots (trees) and of marked nodes change only at the steps that name them,
// and a lazy Fibonacci root's number of children, which a delete-min sets free, is counted
// from the links and cuts that made it; a binomial root's is counted in the heap as it
// leaves. A meld's second heap adds its roots (lazy Fibonacci: one a key, named by its
// step) or trees (binomial: joinBinomial). O(1) expected a step, O(log n) a binomial
// delete-min.
class PotentialTracker : public HeapObserver {
 public:
  PotentialTracker(const PriorityHeap& heap, HeapKind kind) : heap(heap), kind(kind) {}

  // A binomial meld's second heap joins with its trees before the union links them: the
  // inserts of k keys leave one tree for each bit set in k. O(1).
  void joinBinomial(std::size_t keys) { roots += std::popcount(keys); }

  void step(const HeapStep& step) override {
    switch (step.kind) {
      case StepKind::AddRoot:  // lazy Fibonacci insert
      case StepKind::NewTree:  // binomial insert
        ++roots;
        break;
      case StepKind::JoinRoots:  // lazy Fibonacci meld: the second heap's roots, all single
        roots += step.a;
        break;
      case StepKind::LinkUnder:  // lazy Fibonacci consolidation
        --roots;
        ++degrees[step.first];
        break;
      case StepKind::Link:  // binomial unite; its delete-min counts the children it frees
        --roots;
        break;
      case StepKind::ChildrenUp:  // lazy Fibonacci delete-min: the children become roots
        roots += takeDegree(step.first);
        break;
      case StepKind::RemoveRoot:
        --roots;
        degrees.erase(step.first);
        break;
      case StepKind::CutRoot: {  // binomial delete-min: the root leaves, its children stay
        // Counted from the heap, where the root still holds them: a melded heap's nodes were
        // linked by inserts that reported no steps. O(log n).
        std::int64_t children = 0;
        forEachChild(heap, step.first, [&](NodeRef) {
          ++children;
          return true;
        });
        roots += children - 1;
        break;
      }
      case StepKind::Cut:
      case StepKind::CascadeCut:
        ++roots;
        if (auto found = degrees.find(step.second); found != degrees.end()) --found->second;
        break;
      case StepKind::MarkNode:
        ++marks;
        break;
      case StepKind::UnmarkNode:
        --marks;
        break;
      default:
        break;
    }
  }

  // The textbook potential now.
  double textbook() const {
    return kind == HeapKind::LazyFibonacci ? static_cast<double>(roots + 2 * marks)
                                           : static_cast<double>(roots);
  }

 private:
  std::int64_t takeDegree(NodeRef node) {
    const auto found = degrees.find(node);
    if (found == degrees.end()) return 0;
    const std::int64_t degree = found->second;
    degrees.erase(found);
    return degree;
  }

  const PriorityHeap& heap;
  HeapKind kind;
  std::int64_t roots = 0;
  std::int64_t marks = 0;
  std::unordered_map<NodeRef, std::int64_t> degrees;
};

// Keeps a skew heap's count of right-heavy nodes up to date. A meld changes subtree sizes
// only along its merge path, whose nodes its steps name; at the end of each operation those
// nodes' sizes and heaviness are made again from their children, deepest first, the other
// subtrees' sizes known from before. O(the nodes the steps name) an operation.
class SkewTracker : public HeapObserver {
 public:
  explicit SkewTracker(const PriorityHeap& heap) : heap(heap) {}

  void step(const HeapStep& step) override {
    switch (step.kind) {
      case StepKind::AddRoot:
        // An insert's node, or a meld's second heap, built by inserts that reported no
        // steps: its nodes are learnt here, once. O(the new nodes).
        learn(step.first);
        touch(step.first);
        break;
      case StepKind::RemoveRoot:
        // Forgotten once the operation has settled: the touched nodes point into the map.
        if (const auto found = known.find(step.first); found != known.end()) {
          if (found->second.heavy) --heavy;
          found->second = {0, false, 0};
          gone.push_back(step.first);
        }
        break;
      case StepKind::CompareKeys:
      case StepKind::MeldStep:
      case StepKind::LinkUnder:
        touch(step.first);
        touch(step.second);
        break;
      case StepKind::SwapChildren:
        touch(step.first);
        break;
      default:
        break;
    }
  }

  // Makes the named nodes' sizes and heaviness again; call after each operation.
  void settle() {
    for (std::size_t i = 0; i < touched.size(); ++i) settle(touchedNodes[i], touched[i]);
    touched.clear();
    touchedNodes.clear();
    for (const NodeRef node : gone) known.erase(node);
    gone.clear();
    ++round;
  }

  std::int64_t heavyNodes() const { return heavy; }

 private:
  struct Facts {
    std::uint64_t size;
    bool heavy;
    // The operation that named the node and has not settled it yet; 0: none.
    std::uint64_t pending;
  };

  // The sizes and heaviness of the tree under top, a new one, by a post-order walk.
  void learn(NodeRef top) {
    order.assign(1, top);
    for (std::size_t i = 0; i < order.size(); ++i)
      forEachChild(heap, order[i], [&](NodeRef child) {
        order.push_back(child);
        return true;
      });
    // Children come after their parents in order: walked backwards, they are known first.
    for (std::size_t i = order.size(); i-- > 0;) {
      std::uint64_t sizes[2] = {0, 0};
      std::size_t count = 0;
      forEachChild(heap, order[i], [&](NodeRef child) {
        sizes[count++] = known[child].size;
        return count < 2;
      });
      // A lone child is a left one: a meld always leaves its path there.
      const bool nowHeavy = count == 2 && sizes[1] > sizes[0];
      if (nowHeavy) ++heavy;
      known[order[i]] = {1 + sizes[0] + sizes[1], nowHeavy, 0};
    }
  }

  void touch(NodeRef node) {
    if (node == 0 || node == heap.root()) return;
    Facts& facts = known[node];
    if (facts.pending == round) return;
    facts.pending = round;
    touched.push_back(&facts);
    touchedNodes.push_back(node);
  }

  // One node on the stack of the post-order: its facts and its children's, looked up once
  // (an unordered_map's elements stay where they are while it grows).
  struct Visit {
    NodeRef node;
    Facts* facts;
    Facts* children[2];
    std::size_t count;
    bool expanded;
  };

  // Post-order over the named nodes below start, by an explicit stack.
  void settle(NodeRef start, Facts* startFacts) {
    if (startFacts->pending != round) return;
    stack.assign(1, {start, startFacts, {nullptr, nullptr}, 0, false});
    while (!stack.empty()) {
      Visit& top = stack.back();
      if (!top.expanded) {
        top.expanded = true;
        const std::size_t at = stack.size() - 1;
        forEachChild(heap, top.node, [&](NodeRef child) {
          Facts* const facts = &known[child];
          Visit& parent = stack[at];
          parent.children[parent.count++] = facts;
          if (facts->pending == round)
            stack.push_back({child, facts, {nullptr, nullptr}, 0, false});
          return true;
        });
        continue;
      }
      const std::uint64_t left = top.count > 0 ? top.children[0]->size : 0;
      const std::uint64_t right = top.count > 1 ? top.children[1]->size : 0;
      // A lone child is a left one: a meld always leaves its path there.
      const bool nowHeavy = top.count == 2 && right > left;
      heavy += (nowHeavy ? 1 : 0) - (top.facts->heavy ? 1 : 0);
      *top.facts = {1 + left + right, nowHeavy, 0};
      stack.pop_back();
    }
  }

  const PriorityHeap& heap;
  std::unordered_map<NodeRef, Facts> known;
  std::vector<Facts*> touched;
  std::vector<NodeRef> touchedNodes;
  std::vector<NodeRef> gone;
  std::vector<Visit> stack;
  std::vector<NodeRef> order;
  std::uint64_t round = 1;
  std::int64_t heavy = 0;
};

// Keeps a pairing heap's Σ log2 of binary subtree sizes up to date, step by step, from each
// node's subtree size and parent as the links and cuts made them, and the order of the
// children as the walk shows it: a link changes the binary sizes of its two roots only; the
// children of a removed root become roots; a cut changes them along the path up from the
// node cut, worked out at the step that names it (NodeDecreased, NodeDeleted) while it still
// stands in its place. O(1) a link, O(children) a removed root, O(the children of the path's
// nodes) a cut. Summed in long double, so that 10^5 operations drift by far less than 10^-9.
class PairingTracker : public HeapObserver {
 public:
  explicit PairingTracker(const PriorityHeap& heap) : heap(heap) {}

  void step(const HeapStep& step) override {
    switch (step.kind) {
      case StepKind::AddRoot:
        learn(step.first);
        break;
      case StepKind::LinkUnder: {
        const std::uint64_t childSize = known[step.second].size;
        known[step.second].parent = step.first;
        Facts& parent = known[step.first];
        const long double a = static_cast<long double>(parent.size);
        const long double b = static_cast<long double>(childSize);
        // The child becomes the parent's first child, whose right is the parent's old first.
        phi += log2(a + b) + log2(a + b - 1) - log2(a) - log2(b);
        parent.size += childSize;
        break;
      }
      case StepKind::NodeDecreased:
      case StepKind::NodeDeleted:
        prepareCut(step.first);
        break;
      case StepKind::Cut:
        phi += pendingCut;
        pendingCut = 0;
        for (NodeRef above = known[step.first].parent; above != 0; above = known[above].parent)
          known[above].size -= known[step.first].size;
        known[step.first].parent = 0;
        break;
      case StepKind::ChildrenUp: {
        const NodeRef top = step.first;
        const long double size = static_cast<long double>(known[top].size);
        long double after = size - 1;
        phi -= log2(size);
        // The children stand after it among the roots, newest first.
        for (NodeRef child = heap.nextSibling(top); child != top && known[child].parent == top;
             child = heap.nextSibling(child)) {
          const long double own = static_cast<long double>(known[child].size);
          phi += log2(own) - log2(after);
          after -= own;
          known[child].parent = 0;
        }
        known[top].size = 1;
        break;
      }
      case StepKind::RemoveRoot:
        if (const auto found = known.find(step.first); found != known.end()) {
          phi -= log2(static_cast<long double>(found->second.size));
          known.erase(found);
        }
        break;
      default:
        break;
    }
  }

  double textbook() const { return static_cast<double>(phi); }

 private:
  struct Facts {
    std::uint64_t size;
    NodeRef parent;  // 0: a root
  };

  // An insert's node, or a meld's second tree, built by inserts that reported no steps: its
  // nodes' sizes and parents, and its share of Φ, learnt once. O(the new nodes).
  void learn(NodeRef top) {
    order.assign(1, top);
    known[top] = {1, 0};
    for (std::size_t i = 0; i < order.size(); ++i)
      forEachChild(heap, order[i], [&](NodeRef child) {
        known[child] = {1, order[i]};
        order.push_back(child);
        return true;
      });
    for (std::size_t i = order.size(); i-- > 1;)
      known[known[order[i]].parent].size += known[order[i]].size;
    phi += log2(static_cast<long double>(known[top].size));
    // A child's binary size is its own tree's and those of the older siblings after it.
    for (const NodeRef node : order) {
      std::vector<NodeRef>& children = siblings;
      children.clear();
      forEachChild(heap, node, [&](NodeRef child) {
        children.push_back(child);
        return true;
      });
      long double after = 0;
      for (std::size_t j = children.size(); j-- > 0;) {
        after += static_cast<long double>(known[children[j]].size);
        phi += log2(after);
      }
    }
  }

  // Each term in double, which is exact to 10^-15 and several times faster; the sum in long
  // double.
  static long double log2(long double x) { return std::log2(static_cast<double>(x)); }

  // What cutting node from its parent will change: node's binary size becomes its own
  // size; every binary size that holds it (its newer siblings', and all along the path
  // up, each ancestor's and its newer siblings') loses it.
  void prepareCut(NodeRef node) {
    pendingCut = 0;
    const Facts facts = known[node];
    if (facts.parent == 0) return;
    const long double cut = static_cast<long double>(facts.size);
    NodeRef at = node;
    for (NodeRef parent = facts.parent; parent != 0; at = parent, parent = known[parent].parent) {
      long double binary = static_cast<long double>(known[parent].size) - 1;
      forEachChild(heap, parent, [&](NodeRef child) {
        if (child == at && at == node) {
          pendingCut += log2(cut) - log2(binary);
          return false;
        }
        pendingCut += log2(binary - cut) - log2(binary);
        if (child == at) return false;
        binary -= static_cast<long double>(known[child].size);
        return true;
      });
      if (known[parent].parent == 0) {
        const long double size = static_cast<long double>(known[parent].size);
        pendingCut += log2(size - cut) - log2(size);
      }
    }
  }

  const PriorityHeap& heap;
  std::unordered_map<NodeRef, Facts> known;
  long double phi = 0;
  long double pendingCut = 0;
  std::vector<NodeRef> order;
  std::vector<NodeRef> siblings;
};

}  // namespace

// The trackers are kept apart by kind, each a small class of its own in this file: no
// caller sees them.
struct PotentialMeter::Trackers {
  explicit Trackers(const PriorityHeap& heap, HeapKind kind)
      : counts(heap, kind), skew(heap), pairing(heap) {}
  PotentialTracker counts;
  SkewTracker skew;
  PairingTracker pairing;
};

PotentialMeter::PotentialMeter(const PriorityHeap& heap, HeapKind kind)
    : heap_(heap),
      kind_(kind),
      info_(kindPotential(kind)),
      trackers_(std::make_unique<Trackers>(heap, kind)) {}

PotentialMeter::~PotentialMeter() = default;

HeapObserver* PotentialMeter::observer() {
  if (kind_ == HeapKind::LazyFibonacci || kind_ == HeapKind::Binomial) return &trackers_->counts;
  if (kind_ == HeapKind::Skew) return &trackers_->skew;
  if (kind_ == HeapKind::Pairing) return &trackers_->pairing;
  return nullptr;
}

void PotentialMeter::before(const HeapChange& change) {
  if (kind_ == HeapKind::Binomial && change.kind == HeapChange::Kind::Meld)
    trackers_->counts.joinBinomial(change.keys.size());
}

double PotentialMeter::after() {
  switch (kind_) {
    case HeapKind::LazyFibonacci:
    case HeapKind::Binomial:
      return info_.scale * trackers_->counts.textbook();
    case HeapKind::Skew:
      trackers_->skew.settle();
      return info_.scale * static_cast<double>(trackers_->skew.heavyNodes());
    case HeapKind::Pairing:
      return info_.scale * trackers_->pairing.textbook();
    default:
      return info_.analysis == CostAnalysis::Potential ? potentialOf(heap_, kind_) : 0;
  }
}

}  // namespace heapdemo
