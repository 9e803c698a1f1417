// The SVG frames of an operation read back as pictures: an element that the step between two
// frames does not touch (the same element at the same place, with the same key, fill, parent
// and children and the same minimum ring) has the same pixels in both, so that the eye sees it
// stand still. Random heaps too: a consolidation of 30 keys has a degree array whose lines reach
// far roots across the ones between.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_trace.h"
#include "heaps/node_facts.h"
#include "picture/tree_layout.h"
#include "render/frame_picture.h"
#include "render/painter_canvas.h"
#include "render/steps_handout.h"

namespace heapdemo {
namespace {

struct StillCase {
  const char* name;
  HeapKind kind;
  std::vector<Key> keys;
  bool deleteMin;  // else the last key is added by itself (a binomial unite)
  // keys empty: seed's random keys (HeapDemo::fill), as many as count, below 100.
  std::uint32_t count = 0;
  std::uint32_t seed = 0;
};

void PrintTo(const StillCase& c, std::ostream* out) {
  *out << c.name;
}

// What of an element a step may change and its pixels show: where it stands, its key, its
// fill, and who its parent and children are (a line to either ends at its ellipse).
struct Look {
  std::int32_t x = 0;
  std::int32_t y = 0;
  Key key = 0;
  Colour fill = 0;
  // The minimum pointer's ring (the kinds stepped through by copies show it).
  bool minimum = false;
  std::uint64_t parent = 0;
  std::vector<std::uint64_t> children;
  // The places of its parent and children: a line from one that moved crosses its box.
  std::vector<std::pair<std::int32_t, std::int32_t>> ends;
  bool operator==(const Look&) const = default;
};

std::unordered_map<std::uint64_t, Look> looksOf(const StageFrame& frame, bool header,
                                                const NodeFacts* facts) {
  std::unordered_map<std::uint64_t, Look> looks;
  const TreeLayout& layout = frame.layout;
  constexpr std::uint64_t kNoParent = ~std::uint64_t{0};
  for (std::size_t k = 0; k < layout.elements.size(); ++k) {
    const PlacedElement& e = layout.elements[k];
    // A kind whose root is a header does not draw it.
    if (header && e.depth == 0) continue;
    Look look{e.x,       e.y, e.key, frame.fills[k], facts != nullptr && facts->isMinimum(e.node),
              kNoParent, {},  {}};
    if (e.parent != PlacedElement::kNone) {
      look.parent = frame.ids[e.parent];
      look.ends.emplace_back(layout.elements[e.parent].x, layout.elements[e.parent].y);
    }
    for (std::uint32_t c = 0; c < e.childCount; ++c) {
      const std::uint32_t child = layout.children[e.firstChild + c];
      look.children.push_back(frame.ids[child]);
      look.ends.emplace_back(layout.elements[child].x, layout.elements[child].y);
    }
    looks.emplace(frame.ids[k], std::move(look));
  }
  return looks;
}

QImage rendered(const QString& file) {
  QSvgRenderer renderer(file);
  EXPECT_TRUE(renderer.isValid()) << file.toStdString();
  // In the view box's units, the stage's pixels (the file's size is given in millimetres,
  // which the renderer reads at a resolution of its own).
  const QSize size = renderer.viewBox().size();
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  return image;
}

// The pixels that an array kind's moving key, held beside the hole, covers in size, and one
// more around them for the renderer's antialiasing. The key is held in the only room there is,
// the band between two levels, which is lower than the key's box, so that the box may reach
// into the ellipses' boxes on either side of that band; those pixels belong to the hole's step.
QImage holeKeyPixels(QSize size, const StageFrame& frame) {
  std::vector<StageFigure> held;
  for (const StageFigure& f : frame.figures)
    if (f.kind == StageFigure::Kind::Slot && f.label.empty()) held.push_back(f);
  QImage mask(size, QImage::Format_RGB32);
  mask.fill(Qt::white);
  if (held.empty()) return mask;
  {
    QPainter painter(&mask);
    PainterCanvas canvas(painter);
    paintFigures(painter, canvas, held, false);
  }
  QImage grown = mask.copy();
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      if (mask.pixel(x, y) != qRgb(255, 255, 255))
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (grown.rect().contains(x + dx, y + dy))
              grown.setPixel(x + dx, y + dy, qRgb(0, 0, 0));
  return grown;
}

// Where two images differ inside box, outside the pixels either skip marks, as
// "x,y (n pixels)"; "" when nowhere.
std::string differences(const QImage& a, const QImage& b, const QRect& box, const QImage& skipA,
                        const QImage& skipB) {
  int count = 0;
  QPoint first;
  const QRgb free = qRgb(255, 255, 255);
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && skipA.pixel(x, y) == free &&
          skipB.pixel(x, y) == free && count++ == 0)
        first = QPoint(x, y);
  if (count == 0) return "";
  std::ostringstream out;
  out << first.x() << "," << first.y() << " (" << count << " pixels)";
  return out.str();
}

class StillSvgFrames : public ::testing::TestWithParam<StillCase> {};

TEST_P(StillSvgFrames, UntouchedElementsKeepTheirPixels) {
  const StillCase& c = GetParam();
  HeapDemo demo;
  const auto tab = static_cast<std::int32_t>(c.kind);
  demo.selectKind(tab);
  if (c.keys.empty()) {
    demo.fill(c.count, 99, c.seed);
    if (c.deleteMin)
      demo.deleteMinKey();
    else
      demo.addKey(50);
  } else if (c.deleteMin) {
    demo.addKeys(c.keys);
    demo.deleteMinKey();
  } else {
    demo.addKeys(std::vector<Key>(c.keys.begin(), c.keys.end() - 1));
    demo.addKey(c.keys.back());
  }
  OperationTrace trace(*demo.selectedHeap(), c.kind, *demo.lastOperation(tab));
  const QTemporaryDir dir;
  const std::filesystem::path path = dir.filePath("frame.svg").toStdString();
  ASSERT_EQ(StepsHandout::writeSvgFrames(path, trace), "");
  // The stage the writer places the frames on: made the same way, it places them the same.
  const std::unique_ptr<OperationStage> stage = stageOf(trace);
  ASSERT_NE(stage, nullptr);
  const auto names = StepsHandout::svgFrameNames(path, trace.frameCount());
  std::unordered_map<std::uint64_t, Look> before;
  QImage was;
  QImage wasHeld;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    trace.show(i);
    const StageFrame frame = stage->frame(trace);
    const QImage now = rendered(QString::fromStdString(names[i].string()));
    const QImage held = holeKeyPixels(now.size(), frame);
    std::unordered_map<std::uint64_t, Look> looks = looksOf(
        frame, heapKindInfo(c.kind).rootIsHeader,
        heapKindInfo(c.kind).stepRecording == StepRecording::Snapshots ? trace.structure().facts()
                                                                       : nullptr);
    for (const auto& [id, look] : looks) {
      const auto then = before.find(id);
      if (then == before.end() || !(then->second == look)) continue;
      const QRect ellipse(look.x - TreeLayout::kHalfWidth, look.y - TreeLayout::kHalfHeight,
                          2 * TreeLayout::kHalfWidth + 1, 2 * TreeLayout::kHalfHeight + 1);
      // The pen's outer half at the picture's right and bottom edge lies past its size.
      const QRect box = ellipse & now.rect();
      ASSERT_EQ(was.size(), now.size());
      ASSERT_FALSE(box.isEmpty()) << look.key;
      EXPECT_EQ(differences(was, now, box, wasHeld, held), "")
          << "frame " << i - 1 << " to " << i << ", key " << look.key << " at " << look.x << ","
          << look.y;
      ++kept;
    }
    before = std::move(looks);
    was = now;
    wasHeld = held;
  }
  EXPECT_GT(kept, 0u) << "some element stands still";
}

INSTANTIATE_TEST_SUITE_P(
    Operations, StillSvgFrames,
    ::testing::Values(
        StillCase{"BinaryDeleteMin",
                  HeapKind::Binary,
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                  true},
        StillCase{"BinomialUnion", HeapKind::Binomial, {3, 9, 4, 12, 7, 8, 15, 1}, false},
        StillCase{"BinomialDeleteMin", HeapKind::Binomial, {3, 9, 4, 12, 7, 8, 15, 1, 6}, true},
        StillCase{"LazyFibonacciConsolidation",
                  HeapKind::LazyFibonacci,
                  {9, 4, 12, 7, 3, 15, 8, 20, 6, 11},
                  true},
        StillCase{"CourseFibonacciConsolidation",
                  HeapKind::Fibonacci,
                  {9, 4, 12, 7, 3, 15, 8, 20, 6, 11},
                  true},
        StillCase{"LazyFibonacciRandom", HeapKind::LazyFibonacci, {}, true, 30, 3},
        StillCase{"BinomialRandomUnion", HeapKind::Binomial, {}, false, 30, 3},
        StillCase{"BinomialRandomDeleteMin", HeapKind::Binomial, {}, true, 30, 3},
        StillCase{"BinaryRandom", HeapKind::Binary, {}, true, 30, 3}),
    [](const ::testing::TestParamInfo<StillCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace heapdemo
