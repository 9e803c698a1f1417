// The stage of an operation: every frame of it inside the stage's one box, an element the
// step does not touch on the same place in the next frame (an array position, a tree of the
// row left alone), and the ids following the keys that move in an array.
#include "stage/operation_stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_legend.h"
#include "demo/working_structures.h"
#include "picture/swatch.h"
#include "stage/frame_blend.h"

namespace heapdemo::testing {
namespace {

TextExtent fixedMeasure(std::string_view text) {
  return {static_cast<std::int32_t>(7 * text.size()), 13};
}

Colour fillOfMark(Mark mark) {
  return 0x00010000u * static_cast<Colour>(mark) + 0x000000FFu;
}

struct StageCase {
  const char* name;
  HeapKind kind;
  std::vector<Key> keys;
  bool deleteMin;  // else one more key is added
  Key added = 0;
};

// What an element is in a frame: its place, its key, its parent's id.
struct Standing {
  std::int32_t x;
  std::int32_t y;
  NodeRef node;
  Key key;
  std::uint64_t parent;
  std::size_t order = 0;  // among its siblings, left to right
};

std::map<std::uint64_t, Standing> standings(const StageFrame& frame) {
  std::map<std::uint64_t, Standing> out;
  const auto& elements = frame.layout.elements;
  for (std::size_t k = 0; k < elements.size(); ++k) {
    const std::uint32_t parent = elements[k].parent;
    out[frame.ids[k]] = {elements[k].x, elements[k].y, elements[k].node, elements[k].key,
                         parent == PlacedElement::kNone ? 0 : frame.ids[parent]};
  }
  for (const PlacedElement& e : elements) {
    std::size_t order = 0;
    for (const std::uint32_t child : frame.layout.childrenOf(e))
      out[frame.ids[child]].order = order++;
  }
  return out;
}

using Tree = std::set<std::tuple<std::uint64_t, Key, std::uint64_t, std::size_t>>;

// The ids of every tree of a frame, with their keys and parents, by the id of its top element:
// a tree the step left alone has the same set in both frames. One pass over the frame, so that
// a forest of a thousand trees is not walked once for each of them.
std::map<std::uint64_t, Tree> treesOf(const std::map<std::uint64_t, Standing>& frame) {
  std::map<std::uint64_t, Tree> trees;
  for (const auto& [member, standing] : frame) {
    std::uint64_t top = member;
    while (frame.at(top).parent != 0) top = frame.at(top).parent;
    trees[top].emplace(member, standing.key, standing.parent, standing.order);
  }
  return trees;
}

class StageTest : public ::testing::TestWithParam<StageCase> {
 protected:
  void SetUp() override {
    const StageCase& c = GetParam();
    demo.selectKind(static_cast<std::int32_t>(c.kind));
    demo.addKeys(c.keys);
    if (c.deleteMin)
      demo.deleteMinKey();
    else
      demo.addKey(c.added);
    const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(c.kind));
    ASSERT_NE(record, nullptr);
    trace = std::make_unique<OperationTrace>(*demo.selectedHeap(), c.kind, *record);
    trace->show(trace->frameCount() - 1);
    ASSERT_TRUE(OperationStage::fits(*trace));
    stage = std::make_unique<OperationStage>(*trace, LayoutOptions{}, fixedMeasure, fillOfMark);
    for (std::size_t i = 0; i < trace->frameCount(); ++i) {
      trace->show(i);
      frames.push_back(stage->frame(*trace));
    }
  }

  HeapDemo demo;
  std::unique_ptr<OperationTrace> trace;
  std::unique_ptr<OperationStage> stage;
  std::vector<StageFrame> frames;
};

TEST_P(StageTest, EveryFrameStandsInTheOneBox) {
  const PixelRect box = stage->bounds();
  TextExtent widest{0, 0};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const PixelRect b = frames[i].layout.bounds;
    EXPECT_GE(b.left, box.left) << "frame " << i;
    EXPECT_GE(b.top, box.top) << "frame " << i;
    EXPECT_LE(b.right, box.right) << "frame " << i;
    EXPECT_LE(b.bottom, box.bottom) << "frame " << i;
    // Nothing left of or above the picture's edge, where it would be cut off.
    EXPECT_GE(b.left, 0) << "frame " << i;
    EXPECT_GE(b.top, 0) << "frame " << i;
    const TextExtent e = frames[i].layout.paintedExtent(fixedMeasure);
    widest = {std::max(widest.cx, e.cx), std::max(widest.cy, e.cy)};
  }
  // The box keeps the margin of a frame laid out alone: nothing left of or above the picture.
  std::int32_t least = std::numeric_limits<std::int32_t>::max();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    trace->show(i);
    const TreeLayout alone = layoutHeap(trace->structure(), GetParam().kind);
    if (!alone.empty()) least = std::min(least, alone.bounds.left);
  }
  trace->show(trace->frameCount() - 1);
  EXPECT_EQ(box.left, least);
  EXPECT_GE(box.top, 0);
  EXPECT_EQ(stage->paintedExtent().cx, widest.cx);
  EXPECT_EQ(stage->paintedExtent().cy, widest.cy);
  EXPECT_EQ(trace->shown(), trace->frameCount() - 1) << "the stage leaves the frame shown";
}

TEST_P(StageTest, NoTwoElementsOfAFrameOverlap) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    std::set<std::pair<std::int32_t, std::int32_t>> places;
    std::set<std::uint64_t> ids;
    for (std::size_t k = 0; k < frames[i].layout.elements.size(); ++k) {
      const PlacedElement& e = frames[i].layout.elements[k];
      EXPECT_TRUE(places.emplace(e.x, e.y).second) << "frame " << i << " key " << e.key;
      EXPECT_TRUE(ids.insert(frames[i].ids[k]).second) << "frame " << i << " key " << e.key;
    }
  }
}

TEST_P(StageTest, AnUntouchedElementKeepsItsPlace) {
  const bool arrays = trace->array() != nullptr;
  std::size_t kept = 0;
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
    const auto before = standings(frames[i]);
    const auto after = standings(frames[i + 1]);
    const auto beforeTrees = treesOf(before);
    const auto afterTrees = treesOf(after);
    for (const auto& [id, was] : before) {
      const auto now = after.find(id);
      if (now == after.end()) continue;
      if (arrays) {
        // The same key at the same position: the step left it; the position's place is one.
        const bool samePosition = was.node == now->second.node && was.key == now->second.key;
        if (samePosition) {
          EXPECT_EQ(was.x, now->second.x) << "frame " << i << " key " << was.key;
          EXPECT_EQ(was.y, now->second.y) << "frame " << i << " key " << was.key;
          ++kept;
        }
        continue;
      }
      // A tree of the row the step left alone, its root still in the row.
      if (was.parent != 0 || now->second.parent != 0) continue;
      if (beforeTrees.at(id) != afterTrees.at(id)) continue;
      for (const auto& [member, key, parent, order] : beforeTrees.at(id)) {
        (void)key;
        (void)parent;
        (void)order;
        EXPECT_EQ(before.at(member).x, after.at(member).x) << "frame " << i;
        EXPECT_EQ(before.at(member).y, after.at(member).y) << "frame " << i;
        ++kept;
      }
    }
  }
  EXPECT_GT(kept, 0u);
}

const StageCase kCases[] = {
    // 15 keys: taking the last leaf away empties the lowest level.
    {"BinaryDeleteMin",
     HeapKind::Binary,
     {5, 9, 7, 12, 10, 8, 11, 20, 13, 14, 15, 16, 17, 18, 19, 30},
     true},
    {"BinaryInsert", HeapKind::Binary, {5, 9, 7, 12, 10, 8, 11}, false, 1},
    {"DaryDeleteMin", HeapKind::Dary, {4, 8, 6, 9, 12, 7, 15, 11, 10}, true},
    {"BinomialUnion", HeapKind::Binomial, {3, 9, 4, 12, 7, 8, 15}, false, 1},
    {"BinomialDeleteMin", HeapKind::Binomial, {3, 9, 4, 12, 7, 8, 15, 20, 2, 30, 31}, true},
    {"LazyFibonacciConsolidation",
     HeapKind::LazyFibonacci,
     {9, 4, 12, 7, 3, 15, 8, 20, 6, 11},
     true},
    {"FibonacciDeleteMin", HeapKind::Fibonacci, {9, 4, 12, 7, 3, 15, 8, 20, 6}, true},
    {"PairingDeleteMin", HeapKind::Pairing, {9, 4, 12, 7, 3, 15, 8, 20, 6}, true},
    {"SkewDeleteMin", HeapKind::Skew, {9, 4, 12, 7, 3, 15, 8, 20, 6}, true},
    {"LeftistDeleteMin", HeapKind::Leftist, {9, 4, 12, 7, 3, 15, 8, 20, 6}, true},
};

// A glide between two frames in the step-through's own fills: an element whose fill the step
// leaves keeps that fill, and so its label, at every point of the way (no flicker at a glide's
// start or end); one whose fill changes has its old fill at the start, its new one at the
// end, and between them a blend that is no mark's fill, so that no label stands for it.
TEST_P(StageTest, AGlideLabelsOnlyAMarksOwnFill) {
  const OperationStage real(*trace, LayoutOptions{}, fixedMeasure,
                            [](Mark mark) { return swatchOf(legendEntryOf(mark)).fill; });
  std::vector<StageFrame> shown;
  for (std::size_t i = 0; i < trace->frameCount(); ++i) {
    trace->show(i);
    shown.push_back(real.frame(*trace));
  }
  std::size_t changed = 0;
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
    std::map<std::uint64_t, Colour> before;
    for (std::size_t k = 0; k < shown[i].ids.size(); ++k)
      before[shown[i].ids[k]] = shown[i].fills[k];
    for (const double t : {0.0, 0.1, 0.5, 0.9, 1.0}) {
      const StageFrame glide = blendFrames(shown[i], shown[i + 1], t);
      for (std::size_t k = 0; k < glide.ids.size(); ++k) {
        const std::uint64_t id = glide.ids[k];
        Colour to = 0;
        for (std::size_t j = 0; j < shown[i + 1].ids.size(); ++j)
          if (shown[i + 1].ids[j] == id) to = shown[i + 1].fills[j];
        const auto it = before.find(id);
        const Colour from = it != before.end() ? it->second : kSilver;
        const Colour fill = glide.fills[k];
        if (from == to) {
          EXPECT_EQ(fill, to) << "frame " << i << " t " << t;
          EXPECT_EQ(cueLabel(fill), cueLabel(to)) << "frame " << i << " t " << t;
        } else if (t == 0.0) {
          EXPECT_EQ(fill, from) << "frame " << i;
        } else if (t == 1.0) {
          EXPECT_EQ(fill, to) << "frame " << i;
        } else {
          ++changed;
          EXPECT_EQ(cueLabel(fill), "") << "frame " << i << " t " << t << " fill " << fill;
        }
      }
    }
  }
  if (GetParam().deleteMin) {
    EXPECT_GT(changed, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, StageTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The stage with the working structures drawn: the figures say what the structures hold at
// every frame, and the unite's rows keep a tree still while it stays in its row.
class DrawnStageTest : public ::testing::TestWithParam<StageCase> {
 protected:
  void SetUp() override {
    const StageCase& c = GetParam();
    demo.selectKind(static_cast<std::int32_t>(c.kind));
    demo.addKeys(c.keys);
    if (c.deleteMin)
      demo.deleteMinKey();
    else
      demo.addKey(c.added);
    const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(c.kind));
    ASSERT_NE(record, nullptr);
    trace = std::make_unique<OperationTrace>(*demo.selectedHeap(), c.kind, *record);
    work = std::make_unique<WorkingStructures>(*trace);
    stage = std::make_unique<OperationStage>(
        *trace, LayoutOptions{}, fixedMeasure, fillOfMark,
        [](const WorkRow& row) { return "row" + std::to_string(static_cast<int>(row.name)); });
    for (std::size_t i = 0; i < trace->frameCount(); ++i) {
      trace->show(i);
      frames.push_back(stage->frame(*trace));
    }
  }

  // The unite's row holding root at frame i, -1 when none.
  int rowOf(std::size_t i, NodeRef root) {
    work->show(i);
    for (const WorkRow& row : work->rows()) {
      if (!row.active || row.name > WorkName::Result) continue;
      for (const WorkSlot& slot : row.cells)
        if (slot.element == root) return static_cast<int>(row.name);
    }
    return -1;
  }

  static const PlacedElement* elementOf(const StageFrame& frame, NodeRef node) {
    for (const PlacedElement& e : frame.layout.elements)
      if (e.node == node) return &e;
    return nullptr;
  }

  static std::vector<const StageFigure*> figuresOf(const StageFrame& frame,
                                                   StageFigure::Kind kind) {
    std::vector<const StageFigure*> out;
    for (const StageFigure& f : frame.figures)
      if (f.kind == kind) out.push_back(&f);
    return out;
  }

  HeapDemo demo;
  std::unique_ptr<OperationTrace> trace;
  std::unique_ptr<WorkingStructures> work;
  std::unique_ptr<OperationStage> stage;
  std::vector<StageFrame> frames;
};

TEST_P(DrawnStageTest, AnUntouchedTreeKeepsItsPixelsWhileItStaysInItsRow) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
    const auto before = standings(frames[i]);
    const auto after = standings(frames[i + 1]);
    const auto beforeTrees = treesOf(before);
    const auto afterTrees = treesOf(after);
    for (const auto& [id, was] : before) {
      const auto now = after.find(id);
      if (now == after.end() || was.parent != 0 || now->second.parent != 0) continue;
      if (beforeTrees.at(id) != afterTrees.at(id)) continue;
      if (rowOf(i, was.node) != rowOf(i + 1, was.node)) continue;
      for (const auto& entry : beforeTrees.at(id)) {
        const std::uint64_t member = std::get<0>(entry);
        EXPECT_EQ(before.at(member).x, after.at(member).x) << "frame " << i;
        EXPECT_EQ(before.at(member).y, after.at(member).y) << "frame " << i;
        ++kept;
      }
    }
  }
  EXPECT_GT(kept, 0u);
}

TEST_P(DrawnStageTest, TheFiguresShowWhatTheStructuresHold) {
  bool drawn = false;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    work->show(i);
    const StageFrame& frame = frames[i];
    const auto labels = figuresOf(frame, StageFigure::Kind::RowLabel);
    const auto slots = figuresOf(frame, StageFigure::Kind::Slot);
    std::size_t slotAt = 0;
    std::size_t paths = 0;
    for (const WorkRow& row : work->rows()) {
      if (!row.active) continue;
      const std::string name = "row" + std::to_string(static_cast<int>(row.name));
      const auto label = std::find_if(labels.begin(), labels.end(),
                                      [&name](const StageFigure* f) { return f->text == name; });
      switch (row.name) {
        case WorkName::HeapQueue:
        case WorkName::OtherQueue:
        case WorkName::Taken:
        case WorkName::Carry:
        case WorkName::Result: {
          ASSERT_NE(label, labels.end()) << "frame " << i << " " << name;
          drawn = true;
          // Every tree of the row is a root, standing level with the row's label.
          const std::int32_t middle = ((*label)->box.top + (*label)->box.bottom) / 2;
          for (const WorkSlot& slot : row.cells) {
            if (slot.empty()) continue;
            const PlacedElement* e = elementOf(frame, slot.element);
            ASSERT_NE(e, nullptr) << "frame " << i;
            EXPECT_EQ(e->parent, PlacedElement::kNone) << "frame " << i << " key " << slot.key;
            EXPECT_NEAR(e->y, middle, 1) << "frame " << i << " " << name << " key " << slot.key;
          }
          break;
        }
        case WorkName::DegreeArray: {
          ASSERT_NE(label, labels.end()) << "frame " << i;
          drawn = true;
          for (std::size_t d = 0; d < row.cells.size(); ++d, ++slotAt) {
            ASSERT_LT(slotAt, slots.size()) << "frame " << i;
            const StageFigure& f = *slots[slotAt];
            EXPECT_EQ(f.label, std::to_string(d));
            const WorkSlot& slot = row.cells[d];
            if (slot.empty()) {
              EXPECT_TRUE(f.text.empty()) << "frame " << i << " A[" << d << "]";
              EXPECT_FALSE(f.linked);
              continue;
            }
            EXPECT_EQ(f.text, std::to_string(slot.key)) << "frame " << i << " A[" << d << "]";
            const PlacedElement* e = elementOf(frame, slot.element);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->parent, PlacedElement::kNone) << "A[d] holds a root";
            EXPECT_TRUE(f.linked);
            EXPECT_EQ(f.x2, e->x);
            EXPECT_EQ(f.y2, e->y - TreeLayout::kHalfHeight - OperationStage::kSlotLineGap);
          }
          break;
        }
        case WorkName::Pairs: {
          std::set<std::int64_t> pairs;
          for (const WorkSlot& slot : row.cells)
            if (!slot.empty()) pairs.insert(slot.label);
          const auto brackets = figuresOf(frame, StageFigure::Kind::Bracket);
          EXPECT_EQ(brackets.size(), pairs.size()) << "frame " << i;
          drawn = drawn || !brackets.empty();
          break;
        }
        case WorkName::SecondPass:
          EXPECT_EQ(figuresOf(frame, StageFigure::Kind::Number).size(), row.cells.size());
          break;
        case WorkName::FirstRightPath:
        case WorkName::SecondRightPath:
        case WorkName::MergedPath:
          paths += row.cells.size() <= 1 ? row.cells.size() : row.cells.size() - 1;
          break;
        case WorkName::Hole:
          for (const WorkSlot& slot : row.cells) {
            ASSERT_LT(slotAt, slots.size()) << "frame " << i;
            EXPECT_EQ(slots[slotAt++]->text, std::to_string(slot.key)) << "frame " << i;
            drawn = true;
          }
          break;
        default:
          break;
      }
    }
    EXPECT_EQ(figuresOf(frame, StageFigure::Kind::Path).size(), paths) << "frame " << i;
    drawn = drawn || paths > 0;
  }
  EXPECT_TRUE(drawn) << "the operation's structures are drawn at some frame";
}

TEST_P(DrawnStageTest, EverythingDrawnStandsInsideThePicture) {
  const TextExtent extent = stage->paintedExtent();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const PixelRect b = frames[i].layout.bounds;
    if (!frames[i].layout.empty()) {
      EXPECT_GE(b.left, 0);
      EXPECT_GE(b.top, 0);
      EXPECT_LE(b.right, extent.cx);
      EXPECT_LE(b.bottom, extent.cy);
    }
    for (const StageFigure& f : frames[i].figures) {
      const std::int32_t top = f.box.top - (f.label.empty() ? 0 : 13);
      EXPECT_GE(std::min(f.box.left, f.box.right), 0) << "frame " << i;
      EXPECT_GE(std::min(top, f.box.bottom), 0) << "frame " << i;
      EXPECT_LE(std::max(f.box.left, f.box.right), extent.cx) << "frame " << i;
      EXPECT_LE(std::max(f.box.top, f.box.bottom), extent.cy) << "frame " << i;
    }
  }
}

// n distinct keys in a scrambled order: more than HeapDemo::kSnapshotElements of them make a
// heap that is not copied at every step, so that one state of the structure stands under
// every frame while the working structures change from frame to frame.
std::vector<Key> scrambledKeys(std::size_t n) {
  std::vector<Key> keys;
  for (std::size_t k = 1; k <= n; ++k) keys.push_back(static_cast<Key>(k * 7919 % 100'003 + 1));
  return keys;
}

const StageCase kDrawnCases[] = {
    {"BinaryDeleteMin", HeapKind::Binary, {5, 9, 7, 12, 10, 8, 11, 20, 13}, true},
    {"BinomialUnion", HeapKind::Binomial, {3, 9, 4, 12, 7, 8, 15, 5, 6, 10, 11}, false, 1},
    {"BinomialDeleteMin", HeapKind::Binomial, {3, 9, 4, 12, 7, 8, 15, 20, 2, 30, 31}, true},
    {"LazyFibonacciConsolidation",
     HeapKind::LazyFibonacci,
     {9, 4, 12, 7, 3, 15, 8, 20, 6, 11},
     true},
    {"PairingDeleteMin", HeapKind::Pairing, {9, 4, 12, 7, 3, 15, 8, 20, 6}, true},
    {"PairingDeleteMinOfOneState", HeapKind::Pairing,
     scrambledKeys(HeapDemo::kSnapshotElements + 200), true},
    {"SkewDeleteMin", HeapKind::Skew, {9, 4, 12, 7, 3, 15, 8, 20, 6}, true},
    {"LeftistDeleteMin", HeapKind::Leftist, {9, 4, 12, 7, 3, 15, 8, 20, 6}, true},
};

// A unite's rows are about as wide as the widest frame: a place a tree left goes to a later
// one, rather than every tree ever in a row keeping a slot there.
TEST(UniteRows, AreAboutAsWideAsTheWidestFrame) {
  for (const std::uint32_t keys : {12u, 13u, 23u}) {
    HeapDemo demo;
    demo.selectKind(static_cast<std::int32_t>(HeapKind::Binomial));
    demo.fill(keys, 999, 12);
    demo.deleteMinKey();
    OperationTrace trace(*demo.selectedHeap(), HeapKind::Binomial,
                         *demo.lastOperation(static_cast<std::int32_t>(HeapKind::Binomial)));
    const OperationStage stage(trace, LayoutOptions{}, fixedMeasure, fillOfMark,
                               [](const WorkRow&) { return std::string("row"); });
    // The least width any frame's row needs: its trees side by side, a column apart.
    std::int32_t needed = 0;
    for (std::size_t i = 0; i < trace.frameCount(); ++i) {
      trace.show(i);
      const StageFrame frame = stage.frame(trace);
      const auto& elements = frame.layout.elements;
      std::map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> trees;  // by top
      for (std::size_t k = elements.size(); k-- > 0;) {
        std::uint32_t top = static_cast<std::uint32_t>(k);
        while (elements[top].parent != PlacedElement::kNone) top = elements[top].parent;
        const auto [it, added] = trees.try_emplace(top, elements[k].x, elements[k].x);
        if (!added)
          it->second = {std::min(it->second.first, elements[k].x),
                        std::max(it->second.second, elements[k].x)};
      }
      std::map<std::int32_t, std::int32_t> rows;  // by the roots' y
      for (const auto& [top, span] : trees)
        rows[elements[top].y] += span.second - span.first + TreeLayout::kColumnWidth;
      for (const auto& [y, width] : rows) needed = std::max(needed, width);
    }
    // A row may be a tree's width more than its tightest frame needs, as a tree that stays
    // keeps its place; not the sum of every tree the row ever held.
    EXPECT_LE(stage.bounds().width(), needed + 2 * TreeLayout::kColumnWidth) << keys << " keys";
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, DrawnStageTest, ::testing::ValuesIn(kDrawnCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The array kinds' places: the delete-min of 16 keys takes the 16th away, and without the
// stage the tree of 15 would stand otherwise; the stage keeps every position's place and
// follows the last key to the root.
TEST(ArrayStage, APositionKeepsItsPlaceAndTheLastKeyMovesToTheRoot) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(HeapKind::Binary));
  demo.addKeys({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  demo.deleteMinKey();
  OperationTrace trace(*demo.selectedHeap(), HeapKind::Binary,
                       *demo.lastOperation(static_cast<std::int32_t>(HeapKind::Binary)));
  const OperationStage stage(trace, LayoutOptions{}, fixedMeasure, fillOfMark);
  std::map<NodeRef, std::pair<std::int32_t, std::int32_t>> places;
  std::uint64_t lastKeyId = 0;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    trace.show(i);
    const StageFrame frame = stage.frame(trace);
    for (std::size_t k = 0; k < frame.layout.elements.size(); ++k) {
      const PlacedElement& e = frame.layout.elements[k];
      const auto [it, added] = places.try_emplace(e.node, e.x, e.y);
      if (!added) {
        EXPECT_EQ(it->second, std::make_pair(e.x, e.y)) << "position " << e.node;
      }
      if (i == 0 && e.key == 16) lastKeyId = frame.ids[k];
    }
  }
  // The last frame: key 16 went down from the root; the id it had at position 16 is its id.
  trace.show(trace.frameCount() - 1);
  const StageFrame done = stage.frame(trace);
  bool found = false;
  for (std::size_t k = 0; k < done.layout.elements.size(); ++k)
    if (done.layout.elements[k].key == 16) {
      EXPECT_EQ(done.ids[k], lastKeyId);
      found = true;
    }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace heapdemo::testing
