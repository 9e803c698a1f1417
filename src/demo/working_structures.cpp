#include "demo/working_structures.h"

#include <algorithm>
#include <memory>
#include <span>
#include <unordered_map>

#include "demo/array_model.h"
#include "demo/forest_model.h"
#include "demo/operation_trace.h"

namespace heapdemo {

namespace {

using Moment = TraceFrame::Moment;

std::vector<WorkName> rowsOf(HeapKind kind) {
  switch (kind) {
    case HeapKind::Binary:
      return {WorkName::Hole, WorkName::CellZero};
    case HeapKind::Dary:
      return {WorkName::Hole};
    case HeapKind::Binomial:
      return {WorkName::HeapQueue, WorkName::OtherQueue, WorkName::Taken, WorkName::Carry,
              WorkName::Result};
    case HeapKind::Fibonacci:
      return {WorkName::DegreeTable};
    case HeapKind::LazyFibonacci:
      return {WorkName::DegreeArray};
    case HeapKind::Pairing:
      return {WorkName::Pairs, WorkName::SecondPass};
    case HeapKind::Skew:
    case HeapKind::Leftist:
      return {WorkName::FirstRightPath, WorkName::SecondRightPath, WorkName::MergedPath};
  }
  return {};
}

// Consolidation of a lazy Fibonacci heap, run as the heap runs it on the roots it starts
// with: each root in turn goes to A[its degree], linked with the root already there as long
// as there is one. The heap reports the comparison and the link of each such meeting and
// nothing for a root put into an empty slot, so the run says where every root stands at
// every reported step.
class Consolidation {
 public:
  struct Event {
    NodeRef first;   // the comparison's first, or the link's parent
    NodeRef second;  // the comparison's second, or the link's child
    std::vector<NodeRef> table;
  };

  Consolidation(std::vector<NodeRef> roots, std::unordered_map<NodeRef, std::uint32_t> degrees,
                std::unordered_map<NodeRef, Key> keys)
      : degree(std::move(degrees)), key(std::move(keys)) {
    std::vector<NodeRef> a;
    const auto at = [&a](std::uint32_t d) -> NodeRef& {
      if (a.size() <= d) a.resize(std::size_t{d} + 1, 0);
      return a[d];
    };
    for (NodeRef x : roots) {
      at(degree[x]);
      while (const NodeRef y = at(degree[x])) {
        events.push_back({y, x, a});  // the comparison: y still shown in its slot
        at(degree[x]) = 0;
        const bool xOnTop = key[x] < key[y];
        const NodeRef parent = xOnTop ? x : y;
        const NodeRef child = xOnTop ? y : x;
        ++degree[parent];
        at(degree[parent]);
        events.push_back({parent, child, a});
        x = parent;
      }
      at(degree[x]) = x;
    }
    finalTable = a;
  }

  std::vector<Event> events;  // comparison and link, alternately
  std::vector<NodeRef> finalTable;
  std::unordered_map<NodeRef, std::uint32_t> degree;  // as the consolidation leaves them
  std::unordered_map<NodeRef, Key> key;
};

// What each frame's rows are; called for the frames in order, the trace showing each.
class Builder {
 public:
  explicit Builder(OperationTrace& trace) : t(trace), steps(trace.record().steps) {
    for (const WorkName name : rowsOf(t.kind())) {
      WorkRow row;
      row.name = name;
      rows.push_back(std::move(row));
    }
    touched.assign(rows.size(), kUntouched);
    if (t.kind() == HeapKind::Pairing) planPairing();
    if (t.kind() == HeapKind::Skew || t.kind() == HeapKind::Leftist) planMelds();
  }

  // The rows at frame i; from(r) tells from which slot row r may differ from the frame
  // before (npos: not touched), so that a row the frame leaves alone costs nothing.
  std::vector<WorkRow>& at(std::size_t i) {
    std::fill(touched.begin(), touched.end(), kUntouched);
    const TraceFrame& f = t.frame(i);
    const bool step = f.moment == Moment::Step;
    if (step) ++stepIndex;
    switch (t.kind()) {
      case HeapKind::Binary:
      case HeapKind::Dary:
        arrays(f);
        break;
      case HeapKind::Binomial:
        unite();
        break;
      case HeapKind::Fibonacci:
        degreeTable();
        break;
      case HeapKind::LazyFibonacci:
        consolidation(f);
        break;
      case HeapKind::Pairing:
        pairing(f);
        break;
      case HeapKind::Skew:
      case HeapKind::Leftist:
        meld(f);
        break;
    }
    if (f.moment == Moment::Done || f.moment == Moment::Start)
      for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].active && t.kind() != HeapKind::Fibonacci) {
          rows[r].active = false;
          touched[r] = std::min(touched[r], rows[r].cells.size());
        }
    return rows;
  }
  const std::vector<std::size_t>& from() const { return touched; }
  static constexpr std::size_t kUntouched = static_cast<std::size_t>(-1);

 private:
  // The row to change, its slots from start on.
  WorkRow& row(WorkName name, std::size_t start = 0) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [name](const WorkRow& r) { return r.name == name; });
    std::size_t& mark = touched[static_cast<std::size_t>(it - rows.begin())];
    mark = std::min(mark, start);
    return *it;
  }
  const WorkRow& peek(WorkName name) const {
    return *std::find_if(rows.begin(), rows.end(),
                         [name](const WorkRow& r) { return r.name == name; });
  }
  WorkSlot slot(NodeRef x, Key key, std::int64_t label = -1) const {
    return x == 0 ? WorkSlot{} : WorkSlot{x, key, label};
  }

  void arrays(const TraceFrame& f) {
    const ArrayModel* a = t.array();
    if (a == nullptr) return;
    WorkRow& hole = row(WorkName::Hole);
    hole.active = f.moment == Moment::Step && a->hole() != 0 && a->hole() <= a->count();
    hole.cells.clear();
    if (hole.active) hole.cells.push_back(slot(a->hole(), a->held(), a->hole()));
    if (t.kind() != HeapKind::Binary) return;
    if (f.moment == Moment::Step && f.step.kind == StepKind::Sentinel) sentinelWritten = true;
    WorkRow& zero = row(WorkName::CellZero);
    zero.active = f.moment == Moment::Step;
    // a[0] is no element of the tree: its slot names none, and holds the word's key.
    zero.cells.assign(1, WorkSlot{0, a->wordZero(), 0});
    zero.detail = static_cast<std::int64_t>(sentinelWritten ? CellZeroReason::Sentinel
                                                            : CellZeroReason::Stale);
  }

  void unite() {
    const auto* forest = dynamic_cast<const ForestModel*>(&t.structure());
    if (forest == nullptr) return;
    const ForestModel::Unite u = forest->unite();
    const auto fill = [&](WorkName name, const std::vector<NodeRef>& roots) {
      WorkRow& r = row(name);
      r.active = u.running;
      r.cells.clear();
      for (const NodeRef x : roots)
        r.cells.push_back(slot(x, forest->keyAt(x), forest->degreeOf(x)));
    };
    fill(WorkName::HeapQueue, u.heapQueue);
    fill(WorkName::OtherQueue, u.otherQueue);
    fill(WorkName::Result, u.result);
    const auto one = [&](WorkName name, NodeRef x) {
      WorkRow& r = row(name);
      r.active = u.running;
      r.cells.assign(1, x == 0 ? WorkSlot{} : slot(x, forest->keyAt(x), forest->degreeOf(x)));
      if (!u.running) r.cells.clear();
    };
    one(WorkName::Taken, u.taken);
    one(WorkName::Carry, forest->carry());
  }

  void degreeTable() {
    const auto* forest = dynamic_cast<const ForestModel*>(&t.structure());
    const std::span<const std::int32_t> table = t.degreeTable();
    WorkRow& r = row(WorkName::DegreeTable);
    r.active = forest != nullptr && !table.empty();
    if (!r.active) {
      r.cells.clear();
      return;
    }
    // The entries are positions along the ring as it stood when the table was made; they
    // are named by the roots there, read once a table.
    if (table.data() == lastTable && table.size() == r.cells.size()) return;
    lastTable = table.data();
    const std::vector<NodeRef> roots = forest->rootsInPositionOrder();
    r.cells.clear();
    for (const std::int32_t position : table) {
      const bool named = position >= 0 && static_cast<std::size_t>(position) < roots.size();
      const NodeRef x = named ? roots[static_cast<std::size_t>(position)] : 0;
      r.cells.push_back(slot(x, named ? forest->keyAt(x) : 0, position));
    }
  }

  void consolidation(const TraceFrame& f) {
    WorkRow& r = row(WorkName::DegreeArray);
    if (f.moment != Moment::Step) {
      r.active = false;
      return;
    }
    const HeapStep& s = f.step;
    const bool everyStep = t.record().snapshots.size() == steps.size() + 1;
    if (s.kind == StepKind::RemoveRoot && everyStep) {
      startConsolidation();
      return;
    }
    if (!run) return;
    const auto show = [&](const std::vector<NodeRef>& table) {
      r.cells.clear();
      for (std::size_t d = 0; d < table.size(); ++d)
        r.cells.push_back(
            slot(table[d], table[d] != 0 ? run->key[table[d]] : 0, static_cast<std::int64_t>(d)));
      r.cells.resize(width, WorkSlot{});
    };
    if (event < run->events.size()) {
      const Consolidation::Event& e = run->events[event];
      const bool compare = event % 2 == 0;
      if (s.kind == (compare ? StepKind::CompareKeys : StepKind::LinkUnder) && s.first == e.first &&
          s.second == e.second) {
        show(e.table);
        ++event;
        return;
      }
      // Steps the run did not foresee: the array is not shown rather than shown wrong.
      stopConsolidation();
      return;
    }
    if (!finalShown) {
      show(run->finalTable);
      finalShown = true;
    }
    // The scan for the least root empties each slot as it passes its root. A slot is shown
    // emptied from the frame after its root's comparison, so that the finished array is
    // seen at the scan's first comparison.
    if (s.kind == StepKind::CompareKeys) {
      for (const NodeRef x : passed) {
        const std::uint32_t d = run->degree[x];
        if (d < r.cells.size() && r.cells[d].element == x) r.cells[d] = WorkSlot{};
      }
      passed = {s.first, s.second};
      return;
    }
    if (s.kind == StepKind::NewMinimum) {
      // After a scan every slot is empty now; a lone root is still seen in its slot.
      for (const NodeRef x : passed) {
        const std::uint32_t d = run->degree[x];
        if (d < r.cells.size() && r.cells[d].element == x) r.cells[d] = WorkSlot{};
      }
      passed.clear();
      // The array's work is done with this step; the row goes with the next.
      doneAfter = true;
      return;
    }
    if (doneAfter) stopConsolidation();
  }

  void startConsolidation() {
    const StepModel& walk = t.structure();
    std::vector<NodeRef> roots;
    std::unordered_map<NodeRef, std::uint32_t> degrees;
    std::unordered_map<NodeRef, Key> keys;
    forEachChild(walk, walk.root(), [&](NodeRef x) {
      roots.push_back(x);
      std::uint32_t d = 0;
      forEachChild(walk, x, [&d](NodeRef) {
        ++d;
        return true;
      });
      degrees[x] = d;
      keys[x] = walk.keyAt(x);
      return true;
    });
    if (roots.empty()) return;
    run = std::make_unique<Consolidation>(roots, degrees, keys);
    width = run->finalTable.size();
    for (const auto& e : run->events) width = std::max(width, e.table.size());
    event = 0;
    finalShown = false;
    doneAfter = false;
    passed.clear();
    WorkRow& r = row(WorkName::DegreeArray);
    r.active = true;
    r.cells.assign(width, WorkSlot{});
  }

  void stopConsolidation() {
    run.reset();
    WorkRow& r = row(WorkName::DegreeArray);
    r.active = false;
    r.cells.clear();
  }

  // The pairs come from pass 1's comparisons, the order of pass 2 from its own: the first
  // of them melds the rightmost tree (a tree left without a pair, or the last pair) with its
  // left neighbour, each later one the result with the next tree to the left.
  void planPairing() {
    planPasses();
    if (pass1 != kNoStep) passEnd = lastPassStep();
  }

  void planPasses() {
    std::size_t i = 0;
    while (i < steps.size() && !(steps[i].kind == StepKind::PairingPass && steps[i].a == 1)) ++i;
    if (i == steps.size()) return;
    pass1 = i;
    std::vector<NodeRef> winners;
    // Pass 1 is comparisons and links up to pass 2; without a pass 2 there were two trees,
    // and the meld that may follow (delete of a node below the root) is no part of it.
    std::size_t end = i + 1;
    while (end < steps.size() &&
           (steps[end].kind == StepKind::CompareKeys || steps[end].kind == StepKind::LinkUnder))
      ++end;
    if (end == steps.size() || steps[end].kind != StepKind::PairingPass) end = std::min(end, i + 3);
    for (++i; i < end; ++i) {
      if (steps[i].kind == StepKind::CompareKeys) {
        pairs.push_back(slot(steps[i].first, steps[i].firstKey, std::int64_t(pairs.size() / 2)));
        pairs.push_back(slot(steps[i].second, steps[i].secondKey, std::int64_t(pairs.size() / 2)));
      }
      if (steps[i].kind == StepKind::LinkUnder) winners.push_back(steps[i].first);
    }
    if (i == steps.size() || steps[i].kind != StepKind::PairingPass) return;
    pass2 = i;
    bool firstMeld = true;
    std::size_t wanted = 0;
    std::size_t seen = 0;
    for (++i; i < steps.size(); ++i) {
      if (steps[i].kind != StepKind::CompareKeys) continue;
      const HeapStep& s = steps[i];
      if (firstMeld) {
        const bool alone = std::find(winners.begin(), winners.end(), s.second) == winners.end();
        if (alone) pairs.push_back(slot(s.second, s.secondKey, std::int64_t(pairs.size() / 2)));
        order.push_back(slot(s.second, s.secondKey));
        wanted = winners.size() + (alone ? 1 : 0) - 1;
        firstMeld = false;
      }
      order.push_back(slot(s.first, s.firstKey));
      if (++seen == wanted) break;
    }
  }

  // The rows stay as they are while the passes run: they change only as they come and go.
  void pairing(const TraceFrame& f) {
    const bool step = f.moment == Moment::Step;
    const std::size_t done = stepIndex;  // the step of this frame is steps[done - 1]
    const auto within = [&](std::size_t start) {
      return step && start != kNoStep && done >= start + 1 && done <= passEnd;
    };
    const auto set = [&](WorkName name, bool active, const std::vector<WorkSlot>& slots) {
      if (peek(name).active == active) return;
      WorkRow& r = row(name);
      r.active = active;
      r.cells = active ? slots : std::vector<WorkSlot>{};
    };
    set(WorkName::Pairs, within(pass1), pairs);
    set(WorkName::SecondPass, within(pass2), order);
  }

  // The last step of the passes: the last link of pass 2, or of pass 1 without a pass 2.
  std::size_t lastPassStep() const {
    const std::size_t from = pass2 != kNoStep ? pass2 : pass1;
    std::size_t links = 0;
    const std::size_t wanted = pass2 != kNoStep ? order.size() - 1 : pairs.size() / 2;
    for (std::size_t i = from + 1; i < steps.size(); ++i)
      if (steps[i].kind == StepKind::LinkUnder && ++links == wanted) return i + 1;
    return steps.size();
  }

  // Each meld of a skew or leftist heap: its comparisons and takes up to the attach. The
  // path of each tree is the nodes of it that the merge meets, top down.
  void planMelds() {
    bool in = false;
    Meld m;
    NodeRef winner = 0;
    NodeRef loser = 0;
    std::unordered_map<NodeRef, int> origin;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const HeapStep& s = steps[i];
      if (s.kind == StepKind::CompareKeys) {
        if (!in) {
          in = true;
          m = Meld{};
          m.begin = i;
          origin.clear();
          origin[s.first] = 1;
          origin[s.second] = 2;
        } else {
          origin[s.first] = origin[winner];
          origin[s.second] = origin[loser];
        }
        for (const auto& [x, k] :
             {std::pair{s.first, s.firstKey}, std::pair{s.second, s.secondKey}}) {
          auto& path = origin[x] == 1 ? m.first : m.second;
          if (path.empty() || path.back().element != x) path.push_back(slot(x, k));
        }
      }
      if (in && s.kind == StepKind::MeldStep) {
        // The root that takes the place is the second when a is 1.
        winner = s.a == 1 ? s.second : s.first;
        loser = s.a == 1 ? s.first : s.second;
      }
      if (in && s.kind == StepKind::LinkUnder) {
        // A leftist heap then walks the merge path back up, swapping and ranking.
        while (i + 1 < steps.size() &&
               (steps[i + 1].kind == StepKind::SwapChildren ||
                steps[i + 1].kind == StepKind::SetRank) &&
               t.kind() == HeapKind::Leftist)
          ++i;
        m.end = i;
        melds.push_back(std::move(m));
        in = false;
      }
    }
  }

  // The paths are set as a meld begins; the merge path grows a node a take.
  void meld(const TraceFrame& f) {
    const bool step = f.moment == Moment::Step;
    const std::size_t index = stepIndex - 1;  // this frame's step
    const Meld* m = nullptr;
    for (const Meld& x : melds)
      if (step && index >= x.begin && index <= x.end) m = &x;
    if (m != current) {
      current = m;
      WorkRow& a = row(WorkName::FirstRightPath);
      WorkRow& b = row(WorkName::SecondRightPath);
      WorkRow& merged = row(WorkName::MergedPath);
      a.active = b.active = merged.active = m != nullptr;
      a.cells = m != nullptr ? m->first : std::vector<WorkSlot>{};
      b.cells = m != nullptr ? m->second : std::vector<WorkSlot>{};
      merged.cells.clear();
    }
    if (m == nullptr) return;
    const HeapStep& s = f.step;
    const std::size_t end = peek(WorkName::MergedPath).cells.size();
    if (s.kind == StepKind::MeldStep)
      row(WorkName::MergedPath, end)
          .cells.push_back(s.a == 1 ? slot(s.second, s.secondKey) : slot(s.first, s.firstKey));
    // The attach: the tree aside takes the empty place at the end of the path.
    if (s.kind == StepKind::LinkUnder)
      row(WorkName::MergedPath, end).cells.push_back(slot(s.second, s.secondKey));
  }

  struct Meld {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<WorkSlot> first;
    std::vector<WorkSlot> second;
  };
  static constexpr std::size_t kNoStep = static_cast<std::size_t>(-1);

  OperationTrace& t;
  const StepList& steps;
  std::vector<WorkRow> rows;
  std::size_t stepIndex = 0;  // steps done at the frame, by the frames seen
  bool sentinelWritten = false;
  const std::int32_t* lastTable = nullptr;
  std::unique_ptr<Consolidation> run;
  std::size_t width = 0;
  std::size_t event = 0;
  bool finalShown = false;
  bool doneAfter = false;
  std::vector<NodeRef> passed;  // the roots of the scan's last comparison
  std::size_t pass1 = kNoStep;
  std::size_t pass2 = kNoStep;
  std::vector<WorkSlot> pairs;
  std::vector<WorkSlot> order;
  std::vector<Meld> melds;
  const Meld* current = nullptr;
  std::size_t passEnd = 0;
  std::vector<std::size_t> touched;
};

}  // namespace

WorkingStructures::WorkingStructures(OperationTrace& trace) {
  const std::size_t was = trace.shown();
  Builder builder(trace);
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    trace.show(i);
    if (i == 0) {
      rows_ = builder.at(0);
      // Frame 0 is the state itself; the changes start from it.
      frameEnd.push_back(0);
      continue;
    }
    std::vector<WorkRow>& rows = builder.at(i);
    record(rows, builder.from());
    frameEnd.push_back(changes.size());
  }
  applied = changes.size();
  shown_ = frameEnd.empty() ? 0 : frameEnd.size() - 1;
  trace.show(was);
  show(was);
}

void WorkingStructures::record(const std::vector<WorkRow>& target,
                               const std::vector<std::size_t>& from) {
  for (std::size_t r = 0; r < target.size(); ++r) {
    if (from[r] == static_cast<std::size_t>(-1)) continue;  // not touched at this frame
    WorkRow& now = rows_[r];
    const WorkRow& want = target[r];
    const auto row = static_cast<std::uint16_t>(r);
    const auto add = [&](Change c) {
      changes.push_back(c);
      apply(c);
    };
    if (now.active != want.active)
      add({row, want.active ? Change::Op::Activate : Change::Op::Deactivate, 0, {}, {}, 0, 0});
    if (now.detail != want.detail)
      add({row, Change::Op::Detail, 0, {}, {}, now.detail, want.detail});
    const std::size_t common = std::min(now.cells.size(), want.cells.size());
    for (std::size_t i = std::min(from[r], common); i < common; ++i)
      if (!(now.cells[i] == want.cells[i]))
        add({row, Change::Op::Set, static_cast<std::uint32_t>(i), now.cells[i], want.cells[i], 0,
             0});
    while (now.cells.size() > want.cells.size())
      add({row,
           Change::Op::Pop,
           static_cast<std::uint32_t>(now.cells.size() - 1),
           now.cells.back(),
           {},
           0,
           0});
    while (now.cells.size() < want.cells.size())
      add({row,
           Change::Op::Push,
           static_cast<std::uint32_t>(now.cells.size()),
           {},
           want.cells[now.cells.size()],
           0,
           0});
  }
}

void WorkingStructures::apply(const Change& c) {
  WorkRow& row = rows_[c.row];
  switch (c.op) {
    case Change::Op::Activate:
      row.active = true;
      break;
    case Change::Op::Deactivate:
      row.active = false;
      break;
    case Change::Op::Detail:
      row.detail = c.detailAfter;
      break;
    case Change::Op::Set:
      row.cells[c.index] = c.after;
      break;
    case Change::Op::Push:
      row.cells.push_back(c.after);
      break;
    case Change::Op::Pop:
      row.cells.pop_back();
      break;
  }
}

void WorkingStructures::revert(const Change& c) {
  WorkRow& row = rows_[c.row];
  switch (c.op) {
    case Change::Op::Activate:
      row.active = false;
      break;
    case Change::Op::Deactivate:
      row.active = true;
      break;
    case Change::Op::Detail:
      row.detail = c.detailBefore;
      break;
    case Change::Op::Set:
      row.cells[c.index] = c.before;
      break;
    case Change::Op::Push:
      row.cells.pop_back();
      break;
    case Change::Op::Pop:
      row.cells.push_back(c.before);
      break;
  }
}

std::vector<std::size_t> WorkingStructures::changedAt(std::size_t i) const {
  std::vector<std::size_t> out;
  if (i == 0 || i >= frameEnd.size()) {
    if (i == 0)
      for (std::size_t r = 0; r < rows_.size(); ++r) out.push_back(r);
    return out;
  }
  for (std::size_t c = frameEnd[i - 1]; c < frameEnd[i]; ++c)
    if (out.empty() || out.back() != changes[c].row) out.push_back(changes[c].row);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void WorkingStructures::show(std::size_t i) {
  if (frameEnd.empty()) return;
  if (i >= frameEnd.size()) i = frameEnd.size() - 1;
  const std::size_t target = frameEnd[i];
  while (applied < target) apply(changes[applied++]);
  while (applied > target) revert(changes[--applied]);
  shown_ = i;
}

}  // namespace heapdemo
