// The SVG a picture file holds, streamed as it is drawn: the same bytes as Qt's generator
// gives the same drawing, wherever the generator's six digits hold the coordinates; sent to
// the device while it is drawn; and exact where the generator would round.
#include "render/svg_canvas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <memory>
#include <string>

#include "heaps/heap_kind.h"
#include "render/heap_scene.h"

namespace heapdemo {
namespace {

std::unique_ptr<PriorityHeap> heapOf(HeapKind kind, int count, bool consolidate) {
  auto heap = heapKindInfo(kind).make();
  std::uint64_t x = 987654321;
  for (int i = 0; i < count; ++i) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    heap->insert(static_cast<Key>((x >> 33) % 1000));
  }
  if (consolidate) heap->extractMin();
  return heap;
}

int pictureDpi() {
  return QImage(1, 1, QImage::Format_RGB32).logicalDpiX();
}

// The drawing as Qt's generator writes it.
QByteArray generated(const HeapScene& scene) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&bytes);
  generator.setTitle(QStringLiteral("The binary heap, 5 keys"));
  generator.setDescription(QStringLiteral("Drawn"));
  generator.setSize(scene.pictureSize());
  generator.setViewBox(QRect(QPoint(0, 0), scene.pictureSize()));
  generator.setResolution(pictureDpi());
  QPainter painter(&generator);
  scene.paint(painter);
  painter.end();
  return bytes.data();
}

QByteArray streamed(const HeapScene& scene) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  SvgCanvas canvas(bytes, scene.pictureSize(), pictureDpi(),
                   QStringLiteral("The binary heap, 5 keys"), QStringLiteral("Drawn"),
                   kSilver);
  scene.paint(canvas);
  EXPECT_TRUE(canvas.finish());
  return bytes.data();
}

struct SceneCase {
  const char* name;
  HeapKind kind;
  int count;
  bool consolidate;
  bool textbook;
  bool positions;
};

void PrintTo(const SceneCase& c, std::ostream* os) {
  *os << c.name;
}

class SvgCanvasBytes : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SvgCanvasBytes, AreTheGeneratorsBytes) {
  const SceneCase& c = GetParam();
  const auto heap = heapOf(c.kind, c.count, c.consolidate);
  PictureOptions options;
  options.textbook = c.textbook;
  options.positions = c.positions;
  const HeapScene scene(heap.get(), c.kind, heap->findMin(), options);
  const QByteArray want = generated(scene);
  const QByteArray got = streamed(scene);
  ASSERT_EQ(got.toStdString(), want.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SvgCanvasBytes,
    ::testing::Values(SceneCase{"EmptyBinary", HeapKind::Binary, 0, false, false, false},
                      SceneCase{"Binary", HeapKind::Binary, 40, false, false, false},
                      SceneCase{"BinaryTextbookPositions", HeapKind::Binary, 40, false, true, true},
                      SceneCase{"Dary", HeapKind::Dary, 60, false, false, true},
                      SceneCase{"Binomial", HeapKind::Binomial, 45, false, false, false},
                      SceneCase{"BinomialTextbook", HeapKind::Binomial, 45, false, true, false},
                      SceneCase{"Fibonacci", HeapKind::Fibonacci, 30, true, false, false},
                      SceneCase{"LazyFibonacciMarks", HeapKind::LazyFibonacci, 50, true, false,
                                false},
                      SceneCase{"Pairing", HeapKind::Pairing, 50, true, true, false},
                      SceneCase{"Skew", HeapKind::Skew, 50, false, false, false},
                      SceneCase{"Leftist", HeapKind::Leftist, 50, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A device that counts what it is given and when.
class CountingDevice : public QIODevice {
 public:
  qint64 written = 0;
  int writes = 0;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 size) override {
    written += size;
    ++writes;
    return size;
  }
};

// A large picture reaches the device in pieces while it is drawn, not at its end, and its
// coordinates beyond six digits are written whole.
TEST(SvgCanvasStream, SendsAsItDrawsAndWritesLargeCoordinatesWhole) {
  const auto heap = heapOf(HeapKind::Binary, 200000, false);
  const HeapScene scene(heap.get(), HeapKind::Binary, 0, {});
  ASSERT_GT(scene.pictureSize().width(), 1'000'000);
  CountingDevice device;
  device.open(QIODevice::WriteOnly);
  SvgCanvas canvas(device, scene.pictureSize(), pictureDpi(), QStringLiteral("t"),
                   QStringLiteral("d"), kSilver);
  scene.paint(canvas);
  const qint64 beforeTheEnd = device.written;
  EXPECT_GT(device.writes, 100);
  EXPECT_TRUE(canvas.finish());
  EXPECT_GT(beforeTheEnd, device.written * 9 / 10);
  // The last element's place, as the layout has it, stands in the file exactly.
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  SvgCanvas again(bytes, scene.pictureSize(), pictureDpi(), QStringLiteral("t"),
                  QStringLiteral("d"), kSilver);
  scene.paint(again);
  ASSERT_TRUE(again.finish());
  EXPECT_FALSE(bytes.data().contains("e+0"));
}

// A device that takes nothing makes the writer say so.
TEST(SvgCanvasStream, ADeviceThatFailsIsReported) {
  const auto heap = heapOf(HeapKind::Binary, 10, false);
  const HeapScene scene(heap.get(), HeapKind::Binary, 0, {});
  QBuffer closed;  // never opened: every write fails
  SvgCanvas canvas(closed, scene.pictureSize(), pictureDpi(), QStringLiteral("t"),
                   QStringLiteral("d"), kSilver);
  scene.paint(canvas);
  EXPECT_FALSE(canvas.finish());
}

}  // namespace
}  // namespace heapdemo
