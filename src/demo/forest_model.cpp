/*
 * Replays the steps of a binomial or Fibonacci heap, forwards and backwards, on a copy of its
 * forest. Siblings form a singly linked ring; the owner's child is the ring's anchor, and a walk
 * starts behind the anchor and ends with it. The trees hang from header nodes, and during a
 * binomial unite they pass from two queues through candidate and pending into the result ring.
 * Each redo or undo ends by rebuilding display, the single row of top-level trees that firstChild
 * and nextSibling present as one ring. Steps must be undone in exact reverse order.
 */
#include "demo/forest_model.h"

#include <algorithm>
#include <cassert>

namespace heapdemo {

// Copies the forest with a work list instead of recursion, so a deep tree costs no call stack. The
// three headers are added with engine reference 0 and so cannot be found by idOf.
ForestModel::ForestModel(const PriorityHeap& heap, HeapKind kind) : kind(kind) {
  mainHeader = add(0, 0);
  resultHeader = add(0, 0);
  displayHeader = add(0, 0);
  // The heap's trees, each ring rebuilt from the walk so that every anchor is the heap's.
  const NodeRef header = heap.root();
  struct Pending {
    NodeRef engine;
    int owner;
  };
  std::vector<Pending> work;
  const auto copyChildren = [&](NodeRef engineOwner, int owner) {
    const NodeRef anchor = heap.firstChild(engineOwner);
    if (anchor == 0) return;
    std::vector<int> walk;
    NodeRef x = heap.nextSibling(anchor);
    for (;;) {
      const int id = add(heap.keyAt(x), x);
      // The anchor is pushed last, which is what setRingFromWalk needs to make it the anchor
      // again.
      walk.push_back(id);
      work.push_back({x, id});
      if (x == anchor) break;
      x = heap.nextSibling(x);
    }
    setRingFromWalk(owner, walk);
  };
  if (header != 0) copyChildren(header, mainHeader);
  while (!work.empty()) {
    // Copied out before the pop, because copyChildren pushes to the same vector.
    const Pending p = work.back();
    work.pop_back();
    copyChildren(p.engine, p.owner);
  }
  rebuildDisplay();
}

// Adds a node as a ring of one and returns its index. Nodes taken out of the forest stay in the
// vector, so indices remain valid and a repeated redo finds the same node by idOf. The push may
// move the nodes, so no reference to one may be kept across this call.
int ForestModel::add(Key key, NodeRef engine) {
  const int id = static_cast<int>(nodes.size());
  Node node;
  node.key = key;
  node.next = id;
  nodes.push_back(node);
  if (engine != 0) byEngine[engine] = id;
  return id;
}

int ForestModel::idOf(NodeRef engine) const {
  const auto it = byEngine.find(engine);
  return it == byEngine.end() ? kNone : it->second;
}

// Steps name nodes by the heap's references, while the walk hands out the model's own; this turns
// the first into the second.
NodeRef ForestModel::element(NodeRef named) const {
  return toRef(idOf(named));
}

// ---- rings ----

void ForestModel::spliceAfterAnchor(int owner, int x) {
  // The new node becomes the first of the walk, or the anchor if it is alone. A walk A B C with
  // anchor C becomes x A B C.
  Node& o = nodes[owner];
  if (o.child == kNone) {
    o.child = x;
    nodes[x].next = x;
  } else {
    nodes[x].next = nodes[o.child].next;
    nodes[o.child].next = x;
  }
  ++o.degree;
}

// Goes once round the ring, as there are no back links. A lone node is its own predecessor.
int ForestModel::predecessorIn(int x) const {
  int p = nodes[x].next;
  while (nodes[p].next != x) p = nodes[p].next;
  return p;
}

// When the anchor itself is removed, the flag says whether its predecessor or its successor takes
// over. The undo of a step has to match that choice to get the same ring back.
void ForestModel::removeFromRing(int owner, int x, bool anchorToPredecessor) {
  Node& o = nodes[owner];
  if (nodes[x].next == x) {
    o.child = kNone;
  } else {
    // Must be found while x is still linked into the ring.
    const int p = predecessorIn(x);
    if (o.child == x) o.child = anchorToPredecessor ? p : nodes[x].next;
    nodes[p].next = nodes[x].next;
  }
  // Leaves x as a ring of one, so that no link into the old ring remains.
  nodes[x].next = x;
  --o.degree;
}

// Positions count from the anchor as 0 along the next links, unlike a walk, which ends with the
// anchor.
int ForestModel::nodeAtPosition(int owner, std::int64_t position) const {
  int x = nodes[owner].child;
  for (std::int64_t i = 0; i < position; ++i) x = nodes[x].next;
  return x;
}

// Puts x before the old anchor and makes it the anchor, so the old one moves from position 0 to 1.
// This reverses a removal in which the successor took over.
void ForestModel::insertAsAnchor(int owner, int x) {
  Node& o = nodes[owner];
  if (o.child == kNone) {
    o.child = x;
    nodes[x].next = x;
  } else {
    const int last = predecessorIn(o.child);
    nodes[x].next = o.child;
    nodes[last].next = x;
    o.child = x;
  }
  ++o.degree;
}

// Reverses removeFromRing with the successor rule: with B cut from A B C, anchor A, position 1
// puts it behind A again. In an empty ring the position does not matter.
void ForestModel::insertAtPosition(int owner, int x, std::int64_t position) {
  if (position == 0 || nodes[owner].child == kNone) return insertAsAnchor(owner, x);
  const int before = nodeAtPosition(owner, position - 1);
  nodes[x].next = nodes[before].next;
  nodes[before].next = x;
  ++nodes[owner].degree;
}

std::vector<int> ForestModel::walkOf(int owner) const {
  std::vector<int> walk;
  const int anchor = nodes[owner].child;
  if (anchor == kNone) return walk;
  int x = nodes[anchor].next;
  for (;;) {
    walk.push_back(x);
    if (x == anchor) break;
    x = nodes[x].next;
  }
  return walk;
}

// Links the nodes in walk order and makes the last one the anchor. It does not detach them from an
// earlier owner, so callers that move a ring must empty the old header or stop using it.
void ForestModel::setRingFromWalk(int owner, const std::vector<int>& walk) {
  Node& o = nodes[owner];
  o.degree = static_cast<std::uint32_t>(walk.size());
  if (walk.empty()) {
    o.child = kNone;
    return;
  }
  for (std::size_t i = 0; i < walk.size(); ++i) nodes[walk[i]].next = walk[(i + 1) % walk.size()];
  o.child = walk.back();
}

// The order in which a unite takes a ring's roots: the anchor, then its predecessor, and so
// on: the walk backwards.
std::vector<int> ForestModel::takeOrderOf(int owner) const {
  std::vector<int> walk = walkOf(owner);
  std::reverse(walk.begin(), walk.end());
  return walk;
}

// ---- steps ----

void ForestModel::redo(const HeapStep& s) {
  if (kind == HeapKind::Fibonacci) {
    redoFibonacci(s);
  } else {
    redoBinomial(s);
  }
  rebuildDisplay();
}

void ForestModel::undo(const HeapStep& s) {
  if (kind == HeapKind::Fibonacci) {
    undoFibonacci(s);
  } else {
    undoBinomial(s);
  }
  rebuildDisplay();
}

void ForestModel::redoBinomial(const HeapStep& s) {
  switch (s.kind) {
    case StepKind::NewTree: {
      int x = idOf(s.first);
      if (x == kNone) x = add(s.firstKey, s.first);
      if (freshHeader == kNone) freshHeader = add(0, 0);
      // The header is reused and may still name the tree of an earlier insertion; without the
      // reset the new tree would be spliced into that old ring.
      nodes[freshHeader] = Node{0, freshHeader, kNone, 0};
      spliceAfterAnchor(freshHeader, x);
      other = freshHeader;
      break;
    }
    case StepKind::Adopt:
      setRingFromWalk(mainHeader, walkOf(other));
      other = kNone;
      break;
    case StepKind::CutRoot: {
      int m = idOf(s.first);
      if (m == kNone) m = add(s.firstKey, s.first);
      removeFromRing(mainHeader, m, true);
      other = m;
      break;
    }
    case StepKind::BeginUnite:
      // Both orders are read before the main ring is emptied. The other header must have been set
      // by an earlier step.
      queueA = takeOrderOf(mainHeader);
      queueB = takeOrderOf(other);
      takenA = takenB = 0;
      setRingFromWalk(mainHeader, {});
      other = kNone;
      uniting = true;
      break;
    case StepKind::Take: {
      // Only the index advances; the root stays in its queue, where undo can find it.
      candidate = s.a == 0 ? queueA[takenA++] : queueB[takenB++];
      nodes[candidate].next = candidate;
      break;
    }
    case StepKind::Carry:
      pending = candidate;
      candidate = kNone;
      break;
    case StepKind::Link:
      spliceAfterAnchor(idOf(s.first), idOf(s.second));
      // The tree that results from the link is the carry for what follows.
      pending = idOf(s.first);
      candidate = kNone;
      break;
    case StepKind::Append:
      // Each tree goes in front of the walk, so trees appended as T0, T1, T2 are walked T2, T1,
      // T0, and a later unite takes them as T0, T1, T2 again.
      spliceAfterAnchor(resultHeader, idOf(s.first));
      (s.a == 0 ? pending : candidate) = kNone;
      break;
    case StepKind::EndUnite:
      // The result has to be copied to the main header before its own ring is emptied.
      setRingFromWalk(mainHeader, walkOf(resultHeader));
      setRingFromWalk(resultHeader, {});
      uniting = false;
      break;
    default:
      break;
  }
}

void ForestModel::undoBinomial(const HeapStep& s) {
  switch (s.kind) {
    case StepKind::NewTree:
      other = kNone;
      break;
    case StepKind::Adopt:
      if (freshHeader == kNone) freshHeader = add(0, 0);
      // The adopted ring goes back under the spare header, and the main ring is emptied so that
      // its trees are not shown twice.
      setRingFromWalk(freshHeader, walkOf(mainHeader));
      setRingFromWalk(mainHeader, {});
      other = freshHeader;
      break;
    case StepKind::CutRoot: {
      int m = idOf(s.first);
      if (m == kNone) m = add(s.firstKey, s.first);
      other = kNone;
      // This reference is taken only after the possible add, which may move the nodes.
      Node& h = nodes[mainHeader];
      if (h.child == kNone) {
        h.child = m;
        nodes[m].next = m;
        ++h.degree;
      } else if (s.a == 0) {
        // The anchor had moved to m's predecessor, which is the anchor now.
        const int before = h.child;
        nodes[m].next = nodes[before].next;
        nodes[before].next = m;
        h.child = m;
        ++h.degree;
      } else {
        // The anchor was not the root cut, so positions still count from the same node.
        insertAtPosition(mainHeader, m, s.a);
      }
      break;
    }
    case StepKind::BeginUnite: {
      // Every root is back in its queue; each ring's walk is its take order backwards.
      std::vector<int> walk(queueA.rbegin(), queueA.rend());
      setRingFromWalk(mainHeader, walk);
      // A reference here names the cut root whose children were the second ring; 0 means that the
      // ring hung from the spare header.
      if (s.first != 0) {
        other = idOf(s.first);
        if (other == kNone) other = add(s.firstKey, s.first);
      } else {
        if (freshHeader == kNone) freshHeader = add(0, 0);
        other = freshHeader;
      }
      walk.assign(queueB.rbegin(), queueB.rend());
      setRingFromWalk(other, walk);
      queueA.clear();
      queueB.clear();
      uniting = false;
      break;
    }
    case StepKind::Take: {
      // Walking back from the heap after the operation, the queues fill again from the
      // front; walking back through frames shown before, the root is still in its queue.
      std::vector<int>& queue = s.a == 0 ? queueA : queueB;
      std::size_t& taken = s.a == 0 ? takenA : takenB;
      const int x = idOf(s.first);
      if (taken > 0 && queue[taken - 1] == x) {
        --taken;
      } else {
        // Takes are undone last first, so inserting at the front restores the order: B, then A in
        // front of it, gives A, B.
        queue.insert(queue.begin(), x);
      }
      candidate = kNone;
      break;
    }
    case StepKind::Carry:
      candidate = pending;
      pending = kNone;
      break;
    case StepKind::Link: {
      const int parent = idOf(s.first);
      const int child = idOf(s.second);
      Node& p = nodes[parent];
      // The child went in behind the anchor, or alone.
      if (p.degree == 1) {
        p.child = kNone;
      } else {
        nodes[p.child].next = nodes[child].next;
      }
      --p.degree;
      nodes[child].next = child;
      // s.a tells which of the two trees was the carry before the link: 1 for the parent,
      // otherwise the child.
      pending = s.a == 1 ? parent : child;
      candidate = s.a == 1 ? child : parent;
      break;
    }
    case StepKind::Append: {
      const int x = idOf(s.first);
      Node& r = nodes[resultHeader];
      if (r.degree == 1) {
        r.child = kNone;
      } else {
        // The tree appended last stands right behind the anchor, so it is unlinked without a
        // search.
        nodes[r.child].next = nodes[x].next;
      }
      --r.degree;
      nodes[x].next = x;
      (s.a == 0 ? pending : candidate) = x;
      break;
    }
    case StepKind::EndUnite:
      setRingFromWalk(resultHeader, walkOf(mainHeader));
      setRingFromWalk(mainHeader, {});
      uniting = true;
      break;
    default:
      break;
  }
}

void ForestModel::redoFibonacci(const HeapStep& s) {
  switch (s.kind) {
    case StepKind::NewRoot: {
      int x = idOf(s.first);
      if (x == kNone) x = add(s.firstKey, s.first);
      spliceAfterAnchor(mainHeader, x);
      break;
    }
    case StepKind::LinkAt: {
      const int parent = idOf(s.first);
      const int child = idOf(s.second);
      // The child leaves the root ring before it is spliced in below its parent, as both rings use
      // the same next link.
      removeFromRing(mainHeader, child, false);
      spliceAfterAnchor(parent, child);
      break;
    }
    case StepKind::ChildToRoot: {
      const int child = idOf(s.first);
      removeFromRing(idOf(s.second), child, false);
      spliceAfterAnchor(mainHeader, child);
      break;
    }
    case StepKind::DropRoot:
      removeFromRing(mainHeader, idOf(s.first), false);
      break;
    default:
      break;
  }
}

void ForestModel::undoFibonacci(const HeapStep& s) {
  switch (s.kind) {
    case StepKind::NewRoot:
      removeFromRing(mainHeader, idOf(s.first), false);
      break;
    case StepKind::LinkAt: {
      const int parent = idOf(s.first);
      const int child = idOf(s.second);
      Node& p = nodes[parent];
      if (p.degree == 1) {
        p.child = kNone;
      } else {
        nodes[p.child].next = nodes[child].next;
      }
      --p.degree;
      // s.a is the child's position among the roots before the link, counted from the anchor.
      insertAtPosition(mainHeader, child, s.a);
      break;
    }
    case StepKind::ChildToRoot: {
      const int child = idOf(s.first);
      removeFromRing(mainHeader, child, false);
      // This reverses the cut for a child that was its parent's anchor, since the removal made its
      // successor the anchor.
      insertAsAnchor(idOf(s.second), child);
      break;
    }
    case StepKind::DropRoot: {
      int m = idOf(s.first);
      // A model built from the heap after the removal does not have this node yet.
      if (m == kNone) m = add(s.firstKey, s.first);
      insertAtPosition(mainHeader, m, s.a);
      break;
    }
    default:
      break;
  }
}

// ---- the walk ----

ForestModel::Unite ForestModel::unite() const {
  // The queues list only the roots still to be taken, the next one first. With no unite running,
  // the lists stay empty.
  Unite u;
  if (!uniting) return u;
  u.running = true;
  for (std::size_t i = takenA; i < queueA.size(); ++i) u.heapQueue.push_back(toRef(queueA[i]));
  for (std::size_t i = takenB; i < queueB.size(); ++i) u.otherQueue.push_back(toRef(queueB[i]));
  u.taken = toRef(candidate);
  for (const int x : walkOf(resultHeader)) u.result.push_back(toRef(x));
  return u;
}

void ForestModel::rebuildDisplay() {
  display.clear();
  const auto append = [&](const std::vector<int>& roots) {
    display.insert(display.end(), roots.begin(), roots.end());
  };
  append(walkOf(mainHeader));
  // After a root is cut, this shows its children at the top level, while the cut root itself is
  // not shown.
  if (other != kNone) append(walkOf(other));
  if (uniting) {
    // Goes backwards to give walk order, with the next root to be taken last. With 4 roots and 1
    // taken it adds indices 3, 2, 1; counting one above the index keeps the unsigned value from
    // going below zero.
    for (std::size_t i = queueA.size(); i > takenA; --i) display.push_back(queueA[i - 1]);
    for (std::size_t i = queueB.size(); i > takenB; --i) display.push_back(queueB[i - 1]);
    if (candidate != kNone) display.push_back(candidate);
    if (pending != kNone) display.push_back(pending);
    append(walkOf(resultHeader));
  }
  displayIndex.clear();
  for (std::size_t i = 0; i < display.size(); ++i) displayIndex[display[i]] = i;
}

NodeRef ForestModel::root() const {
  return toRef(displayHeader);
}

NodeRef ForestModel::firstChild(NodeRef x) const {
  const int id = toId(x);
  // The last entry plays the anchor, so a walk from its next sibling starts at the front of the
  // row.
  if (id == displayHeader) return display.empty() ? 0 : toRef(display.back());
  return toRef(nodes[id].child);
}

NodeRef ForestModel::nextSibling(NodeRef x) const {
  const int id = toId(x);
  // Top-level trees follow the display row, because their own next links may still belong to
  // separate or former rings. The last entry wraps round to the first.
  if (const auto it = displayIndex.find(id); it != displayIndex.end())
    return toRef(display[(it->second + 1) % display.size()]);
  return toRef(nodes[id].next);
}

Key ForestModel::keyAt(NodeRef x) const {
  return nodes[toId(x)].key;
}

// Starts with the anchor, so that an index in the result equals positionOf. For a ring A, B, C
// with anchor A this gives A B C, while rootsInWalkOrder gives B C A.
std::vector<NodeRef> ForestModel::rootsInPositionOrder() const {
  std::vector<NodeRef> roots;
  const int anchor = nodes[mainHeader].child;
  if (anchor == kNone) return roots;
  int x = anchor;
  do {
    roots.push_back(toRef(x));
    x = nodes[x].next;
  } while (x != anchor);
  return roots;
}

std::vector<NodeRef> ForestModel::rootsInWalkOrder() const {
  std::vector<NodeRef> roots;
  for (const int id : walkOf(mainHeader)) roots.push_back(toRef(id));
  return roots;
}

// Gives -1 for a node that is not in the main ring, which during a unite is every node, as that
// ring is then empty.
std::int64_t ForestModel::positionOf(NodeRef x) const {
  const int anchor = nodes[mainHeader].child;
  if (anchor == kNone) return -1;
  int y = anchor;
  std::int64_t position = 0;
  do {
    if (y == toId(x)) return position;
    ++position;
    y = nodes[y].next;
  } while (y != anchor);
  return -1;
}

std::uint32_t ForestModel::degreeOf(NodeRef x) const {
  return nodes[toId(x)].degree;
}

}  // namespace heapdemo
