// The legend of an operation against the pictures of its frames: every kind and operation
// paints exactly the fills and rings its legend lists; a swatch has the pixels of the element
// it explains; two fills alike in grey differ by their labels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_legend.h"
#include "demo/operation_trace.h"
#include "picture/layout_painter.h"
#include "picture/tree_layout.h"
#include "render/frame_picture.h"
#include "render/heap_picture.h"
#include "render/legend_swatch.h"
#include "render/painter_canvas.h"
#include "stage/operation_stage.h"
#include "test_support/heap_test_support.h"

namespace heapdemo {
namespace {

using Entries = std::set<LegendEntry>;

QRgb rgb(Colour colour) {
  return PainterCanvas::toQColor(colour).rgb();
}

// One operation of the table: its name and how it runs on a demo holding the keys.
struct OperationCase {
  const char* name;
  std::function<bool(HeapDemo&)> run;  // false: the kind does not offer it
};

const Key kKeys[] = {40, 12, 31, 7, 25, 18, 3, 36, 9, 22, 15};

std::vector<OperationCase> operations() {
  return {
      {"add", [](HeapDemo& d) { return d.addKey(5), true; }},
      {"addLargest", [](HeapDemo& d) { return d.addKey(90), true; }},
      {"findMin", [](HeapDemo& d) { return d.findMinKey(), true; }},
      {"deleteMin", [](HeapDemo& d) { return d.deleteMinKey(), true; }},
      {"deleteMinTwice",
       [](HeapDemo& d) {
         d.deleteMinKey();
         return d.deleteMinKey(), true;
       }},
      {"decreaseAt",
       [](HeapDemo& d) {
         if (!heapKindInfo(static_cast<HeapKind>(d.selectedKind())).changesByPosition) return false;
         return d.decreaseKeyAt(6, 17), true;
       }},
      {"increaseAt",
       [](HeapDemo& d) {
         if (!heapKindInfo(static_cast<HeapKind>(d.selectedKind())).changesByPosition) return false;
         return d.increaseKeyAt(1, 50), true;
       }},
      {"decreaseSelected",
       [](HeapDemo& d) {
         if (!heapKindInfo(static_cast<HeapKind>(d.selectedKind())).changesBySelection)
           return false;
         d.deleteMinKey();  // a consolidated forest, so that the decrease cuts
         d.selectKey(36, 1);
         return d.decreaseSelected(35), true;
       }},
      {"deleteSelected",
       [](HeapDemo& d) {
         if (!heapKindInfo(static_cast<HeapKind>(d.selectedKind())).changesBySelection)
           return false;
         d.deleteMinKey();
         d.selectKey(25, 1);
         return d.deleteSelected(), true;
       }},
  };
}

struct LegendCase {
  HeapKind kind;
  OperationCase operation;
};

void PrintTo(const LegendCase& c, std::ostream* out) {
  *out << heapKindInfo(c.kind).word << " " << c.operation.name;
}

std::vector<LegendCase> legendCases() {
  std::vector<LegendCase> cases;
  for (const HeapKind kind : testing::allKinds())
    for (const OperationCase& op : operations()) cases.push_back({kind, op});
  return cases;
}

// What the frames' pictures show, read from their pixels: each element's fill below its key
// and the rings at its left (inside their blue outlines), mapped back to the entries whose colours
// they are.
Entries paintedEntries(OperationTrace& trace) {
  std::map<QRgb, LegendEntry> fills;
  for (const LegendEntry e : kAllLegendEntries) {
    const Swatch s = swatchOf(e);
    if (s.fill != kSilver) fills.emplace(rgb(s.fill), e);
  }
  Entries seen;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    trace.show(i);
    const TreeLayout layout = layoutHeap(trace.structure(), trace.kind());
    const QSize natural = heapPictureSize(layout);
    QImage image(natural, QImage::Format_RGB32);
    QPainter painter(&image);
    paintFramePicture(painter, natural, trace, layout);
    painter.end();
    for (const PlacedElement& e : layout.elements) {
      const QRgb fill = image.pixel(e.x, e.y + TreeLayout::kHalfHeight - 4);
      if (const auto it = fills.find(fill); it != fills.end()) seen.insert(it->second);
      const int left = e.x - TreeLayout::kHalfWidth;
      if (image.pixel(left - kMinimumRingWidth + 1, e.y) == rgb(kMinimumRing))
        seen.insert(LegendEntry::Minimum);
      if (image.pixel(left - kSelectionRingWidth + 1, e.y) == rgb(kSelectionRing))
        seen.insert(LegendEntry::Selected);
    }
  }
  return seen;
}

class LegendTest : public ::testing::TestWithParam<LegendCase> {};

TEST_P(LegendTest, ListsExactlyWhatTheFramesPaint) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(GetParam().kind));
  demo.addKeys(std::vector<Key>(std::begin(kKeys), std::end(kKeys)));
  if (!GetParam().operation.run(demo)) GTEST_SKIP() << "not offered";
  const OperationRecord* record = demo.lastOperation(static_cast<std::int32_t>(GetParam().kind));
  ASSERT_NE(record, nullptr);
  OperationTrace trace(*demo.selectedHeap(), GetParam().kind, *record);
  trace.show(1);
  const OperationLegend legend(trace);
  EXPECT_EQ(trace.shown(), 1u) << "the trace is left at its frame";
  const Entries listed(legend.entries().begin(), legend.entries().end());
  EXPECT_TRUE(std::is_sorted(legend.entries().begin(), legend.entries().end()));
  EXPECT_EQ(listed, paintedEntries(trace));
}

// What the working structures of the frames on their stage draw, read from the figures'
// shapes and the pictures' pixels: each path style by its colour painted, a slot with a
// degree above it (the degree array, whose row label goes with it) apart from one without
// (the hole's key), brackets, meld numbers, and row labels with no degree slot (the unite).
Entries drawnFigures(OperationTrace& trace, const OperationStage& stage) {
  Entries seen;
  const QSize natural = stagePictureSize(stage);
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    trace.show(i);
    const StageFrame frame = stage.frame(trace);
    QImage image(natural, QImage::Format_RGB32);
    QPainter painter(&image);
    paintFramePicture(painter, natural, trace, frame.layout, false, PainterCanvas::Drawing::Exact,
                      &frame.figures);
    painter.end();
    const bool degreeSlots = std::any_of(frame.figures.begin(), frame.figures.end(), [](auto& f) {
      return f.kind == StageFigure::Kind::Slot && !f.label.empty();
    });
    for (const StageFigure& f : frame.figures) {
      switch (f.kind) {
        case StageFigure::Kind::Path: {
          const QRgb colour = rightPathColour(f.style).rgb();
          bool painted = false;
          for (int y = 0; y < image.height() && !painted; ++y)
            for (int x = 0; x < image.width() && !painted; ++x)
              painted = image.pixel(x, y) == colour;
          if (painted)
            seen.insert(f.style == 0   ? LegendEntry::FirstPath
                        : f.style == 1 ? LegendEntry::SecondPath
                                       : LegendEntry::MergedPath);
          break;
        }
        case StageFigure::Kind::Slot:
          seen.insert(f.label.empty() ? LegendEntry::HoleKey : LegendEntry::DegreeSlot);
          break;
        case StageFigure::Kind::Bracket:
          seen.insert(LegendEntry::PairBracket);
          break;
        case StageFigure::Kind::Number:
          seen.insert(LegendEntry::MeldOrder);
          break;
        case StageFigure::Kind::RowLabel:
          if (!degreeSlots) seen.insert(LegendEntry::UniteRows);
          break;
      }
    }
  }
  return seen;
}

// With the stage the window and the handout paint on, the legend lists the working
// structures' figures too, and no figure the frames do not draw.
TEST_P(LegendTest, ListsExactlyWhatTheStagedFramesDraw) {
  HeapDemo demo;
  demo.selectKind(static_cast<std::int32_t>(GetParam().kind));
  demo.addKeys(std::vector<Key>(std::begin(kKeys), std::end(kKeys)));
  if (!GetParam().operation.run(demo)) GTEST_SKIP() << "not offered";
  OperationTrace trace(*demo.selectedHeap(), GetParam().kind,
                       *demo.lastOperation(static_cast<std::int32_t>(GetParam().kind)));
  const std::unique_ptr<OperationStage> stage = stageOf(trace);
  ASSERT_NE(stage, nullptr);
  OperationLegend legend(trace);
  const Entries colours(legend.entries().begin(), legend.entries().end());
  legend.add(stage->figureEntries());
  EXPECT_TRUE(std::is_sorted(legend.entries().begin(), legend.entries().end()));
  EXPECT_TRUE(std::adjacent_find(legend.entries().begin(), legend.entries().end()) ==
              legend.entries().end())
      << "each entry once";
  Entries wanted = paintedEntries(trace);
  for (const LegendEntry e : drawnFigures(trace, *stage)) wanted.insert(e);
  EXPECT_EQ(Entries(legend.entries().begin(), legend.entries().end()), wanted);
  for (const LegendEntry e : colours) EXPECT_FALSE(isFigure(e)) << int(e);
}

INSTANTIATE_TEST_SUITE_P(KindsAndOperations, LegendTest, ::testing::ValuesIn(legendCases()),
                         [](const auto& info) {
                           std::string name = std::string(heapKindInfo(info.param.kind).word) +
                                              "_" + info.param.operation.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// What a student must find in the legends that the operations of each kind turn on, and what a kind
// never shows.
struct ExpectedCase {
  HeapKind kind;
  const char* operation;
  Entries includes;
  Entries excludes;
};

TEST(LegendContents, NamesWhatEachKindsOperationsTurnOn) {
  const Entries extras{LegendEntry::Minimum, LegendEntry::Marked, LegendEntry::Selected};
  const std::vector<ExpectedCase> cases = {
      {HeapKind::Binary, "deleteMin", {LegendEntry::Hole, LegendEntry::Compared}, extras},
      {HeapKind::Binary, "add", {LegendEntry::Compared, LegendEntry::Result}, extras},
      {HeapKind::LazyFibonacci, "deleteMin", {LegendEntry::Linked, LegendEntry::Minimum}, {}},
      {HeapKind::LazyFibonacci,
       "decreaseSelected",
       {LegendEntry::Cut, LegendEntry::Selected, LegendEntry::Minimum},
       {}},
      {HeapKind::Binomial, "add", {}, extras},
  };
  for (const ExpectedCase& c : cases) {
    HeapDemo demo;
    demo.selectKind(static_cast<std::int32_t>(c.kind));
    demo.addKeys(std::vector<Key>(std::begin(kKeys), std::end(kKeys)));
    for (const OperationCase& op : operations())
      if (std::string(op.name) == c.operation) {
        ASSERT_TRUE(op.run(demo));
      }
    OperationTrace trace(*demo.selectedHeap(), c.kind, *demo.lastOperation(int(c.kind)));
    const OperationLegend legend(trace);
    for (const LegendEntry e : c.includes)
      EXPECT_TRUE(legend.has(e)) << heapKindInfo(c.kind).word << " " << c.operation << " "
                                 << int(e);
    for (const LegendEntry e : c.excludes)
      EXPECT_FALSE(legend.has(e)) << heapKindInfo(c.kind).word << " " << c.operation << " "
                                  << int(e);
  }
}

// A swatch painted alone, on silver, as a frame's background is.
QImage swatchImage(LegendEntry entry) {
  QImage image(LegendSwatch::size(), QImage::Format_RGB32);
  image.fill(PainterCanvas::toQColor(kSilver));
  QPainter painter(&image);
  LegendSwatch::paint(painter, QPoint(0, 0), entry);
  return image;
}

// The left part of each top element's box in every frame (ring, badge and fill, clear of the
// key and of lines, which reach an element at its top and bottom centre) against the
// swatch of the entry it shows, down to the ellipse's bottom, where the lines to the children
// leave.
TEST(LegendSwatch, HasThePixelsOfTheElementItExplains) {
  Entries compared;
  for (const HeapKind kind : {HeapKind::Binary, HeapKind::LazyFibonacci, HeapKind::Binomial}) {
    for (const char* name : {"add", "deleteMin", "decreaseSelected", "findMin"}) {
      HeapDemo demo;
      demo.selectKind(static_cast<std::int32_t>(kind));
      demo.addKeys(std::vector<Key>(std::begin(kKeys), std::end(kKeys)));
      bool ran = false;
      for (const OperationCase& op : operations())
        if (std::string(op.name) == name) ran = op.run(demo);
      if (!ran) continue;
      OperationTrace trace(*demo.selectedHeap(), kind, *demo.lastOperation(int(kind)));
      for (std::size_t i = 0; i < trace.frameCount(); ++i) {
        trace.show(i);
        const TreeLayout layout = layoutHeap(trace.structure(), kind);
        const QSize natural = heapPictureSize(layout);
        QImage frame(natural, QImage::Format_RGB32);
        QPainter painter(&frame);
        paintFramePicture(painter, natural, trace, layout);
        painter.end();
        const PaintMarks marks = paintMarksOf(trace);
        for (const PlacedElement& e : layout.elements) {
          if (e.parent != PlacedElement::kNone) continue;
          // The entry this element shows, when it shows one alone.
          std::optional<LegendEntry> shown;
          for (const auto& [node, mark] : trace.frame(i).marks)
            if (node == e.node) shown = legendEntryOf(mark);
          if (!shown && marks.highlight && e.key == trace.lastResult()) shown = LegendEntry::Result;
          const NodeFacts* facts = trace.structure().facts();
          if (facts != nullptr && (facts->isMinimum(e.node) || facts->marked(e.node))) continue;
          if (trace.record().selected == e.node) continue;
          if (!shown) continue;
          const QImage swatch = swatchImage(*shown);
          const QPoint origin = QPoint(e.x, e.y) - LegendSwatch::centre();
          for (int y = 0; y < LegendSwatch::centre().y() + TreeLayout::kHalfHeight; ++y)
            for (int x = 0; x < LegendSwatch::centre().x() - 10; ++x) {
              const QPoint at = origin + QPoint(x, y);
              if (!frame.rect().contains(at)) continue;
              ASSERT_EQ(frame.pixel(at), swatch.pixel(x, y))
                  << heapKindInfo(kind).word << " " << name << " frame " << i << " entry "
                  << int(*shown) << " at " << x << "," << y;
            }
          compared.insert(*shown);
        }
      }
    }
  }
  EXPECT_GE(compared.size(), 5u) << "the swatches of several entries are compared";
}

// The working structures a student must find explained: the meld paths of skew and
// leftist, the pairs and melds of pairing, the degree array, the unite's rows, the hole's key.
TEST(LegendContents, NamesTheWorkingStructuresEachKindDraws) {
  struct FigureCase {
    HeapKind kind;
    std::function<void(HeapDemo&)> run;
    Entries includes;
  };
  const auto deleteMin = [](HeapDemo& d) { d.deleteMinKey(); };
  const std::vector<FigureCase> cases = {
      {HeapKind::Binary, deleteMin, {LegendEntry::HoleKey}},
      {HeapKind::LazyFibonacci, deleteMin, {LegendEntry::DegreeSlot}},
      {HeapKind::Pairing, deleteMin, {LegendEntry::PairBracket, LegendEntry::MeldOrder}},
      {HeapKind::Skew,
       deleteMin,
       {LegendEntry::FirstPath, LegendEntry::SecondPath, LegendEntry::MergedPath}},
      {HeapKind::Leftist,
       deleteMin,
       {LegendEntry::FirstPath, LegendEntry::SecondPath, LegendEntry::MergedPath}},
      {HeapKind::Binomial, deleteMin, {LegendEntry::UniteRows}},
  };
  for (const FigureCase& c : cases) {
    HeapDemo demo;
    demo.selectKind(static_cast<std::int32_t>(c.kind));
    demo.addKeys(std::vector<Key>(std::begin(kKeys), std::end(kKeys)));
    c.run(demo);
    OperationTrace trace(*demo.selectedHeap(), c.kind,
                         *demo.lastOperation(static_cast<std::int32_t>(c.kind)));
    const std::unique_ptr<OperationStage> stage = stageOf(trace);
    ASSERT_NE(stage, nullptr);
    const Entries listed(stage->figureEntries().begin(), stage->figureEntries().end());
    for (const LegendEntry e : c.includes)
      EXPECT_EQ(listed.count(e), 1u) << heapKindInfo(c.kind).word << " entry " << int(e);
  }
}

// A path's swatch is a segment in the path's colour, and the three paths differ in grey by
// their dashes; every figure's swatch paints something on the silver.
TEST(LegendSwatch, FiguresAreDrawnAsThePictureDrawsThem) {
  std::vector<std::vector<bool>> dashes;
  for (const LegendEntry e : kAllLegendEntries) {
    if (!isFigure(e)) continue;
    const QImage image = swatchImage(e);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != rgb(kSilver)) ++painted;
    EXPECT_GT(painted, 10) << int(e);
    if (e > LegendEntry::MergedPath) continue;
    const auto style = static_cast<std::uint8_t>(int(e) - int(LegendEntry::FirstPath));
    const QRgb colour = rightPathColour(style).rgb();
    std::vector<bool> row;
    for (int x = 0; x < image.width(); ++x)
      row.push_back(image.pixel(x, LegendSwatch::centre().y()) == colour);
    EXPECT_GT(std::count(row.begin(), row.end(), true), 8) << int(e);
    dashes.push_back(row);
  }
  ASSERT_EQ(dashes.size(), 3u);
  EXPECT_NE(dashes[0], dashes[1]);
  EXPECT_NE(dashes[1], dashes[2]);
  EXPECT_NE(dashes[0], dashes[2]);
}

// Chosen (green) and moved (light blue) are nearly one grey; their labels set them apart.
TEST(LegendSwatch, FillsAlikeInGreyDifferByTheirLabels) {
  const Swatch chosen = swatchOf(LegendEntry::Chosen);
  const Swatch moved = swatchOf(LegendEntry::Moved);
  ASSERT_LT(std::abs(qGray(rgb(chosen.fill)) - qGray(rgb(moved.fill))), 16)
      << "the case is two fills alike in grey";
  EXPECT_NE(chosen.label, moved.label);
  const QImage a = swatchImage(LegendEntry::Chosen);
  const QImage b = swatchImage(LegendEntry::Moved);
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64) ++differing;
  EXPECT_GE(differing, 4) << "the labels differ in dark pixels on white";
}

// Every fill has a label of its own; the rings differ by width.
TEST(LegendSwatch, EveryColourHasASecondCue) {
  std::set<std::string_view> labels;
  for (const LegendEntry e : kAllLegendEntries) {
    const Swatch s = swatchOf(e);
    // A figure's cue is its shape and dash, not a label (FiguresAreDrawnAsThePictureDrawsThem).
    if (s.ringWidth != 0 || isFigure(e)) continue;
    EXPECT_EQ(s.label.size(), 1u) << int(e);
    EXPECT_TRUE(labels.insert(s.label).second) << "label of " << int(e) << " taken";
  }
  EXPECT_NE(swatchOf(LegendEntry::Minimum).ringWidth, swatchOf(LegendEntry::Selected).ringWidth);
}

}  // namespace
}  // namespace heapdemo
