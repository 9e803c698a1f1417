// The handouts of an operation's frames, read back as a reader sees them: the PDF's pages
// rendered to images and checked for ink where content would be cut (the page's margin and the
// gutters between the cells of the grid), for the page count of every grid, and for the longest
// pseudocode line whole on its page; the SVG frames' names and their ellipses and keys.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_legend.h"
#include "demo/operation_trace.h"
#include "demo/word_zero_note.h"
#include "picture/tree_layout.h"
#include "render/frame_picture.h"
#include "render/painter_canvas.h"
#include "render/steps_handout.h"
#include "render/word_zero_text.h"
#include "texts/step_words.h"
#include "texts/translations.h"

namespace heapdemo {
namespace {

// The page of the handout in its units (A4 landscape at 96 a inch), its margin and gutter.
constexpr double kPageWidth = 1122.5;
constexpr double kMargin = 48;
constexpr double kGutter = 24;

struct HandoutCase {
  HeapKind kind;
  std::uint32_t keys;
  int perPage;
};

void PrintTo(const HandoutCase& c, std::ostream* out) {
  *out << heapKindInfo(c.kind).word << ", " << c.keys << " keys, " << c.perPage << " a page";
}

// A heap of keys keys of the kind, after a delete-min: the operation whose frames are written.
struct DeletedMin {
  explicit DeletedMin(HeapKind kind, std::uint32_t keys) {
    const auto tab = static_cast<std::int32_t>(kind);
    demo.selectKind(tab);
    demo.fill(keys, 999, 5);
    demo.deleteMinKey();
    trace = std::make_unique<OperationTrace>(*demo.selectedHeap(), kind, *demo.lastOperation(tab));
  }
  HeapDemo demo;
  std::unique_ptr<OperationTrace> trace;
};

bool isInk(QRgb pixel) {
  return qRed(pixel) < 235 || qGreen(pixel) < 235 || qBlue(pixel) < 235;
}

// The first inked pixel within rect (in page units, scaled to the image), as "x,y"; "" when none.
std::string inkIn(const QImage& page, const QRectF& rect) {
  const double s = page.width() / kPageWidth;
  const QRect area =
      QRect(
          QPoint(static_cast<int>(rect.left() * s) + 1, static_cast<int>(rect.top() * s) + 1),
          QPoint(static_cast<int>(rect.right() * s) - 1, static_cast<int>(rect.bottom() * s) - 1)) &
      page.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (isInk(page.pixel(x, y))) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

// The bands of a page where nothing may be drawn: the margin on every side and the gutters
// between the cells of the grid.
std::vector<QRectF> emptyBands(QSizeF page, int perPage) {
  const double w = page.width();
  const double h = page.height();
  std::vector<QRectF> bands = {QRectF(0, 0, w, kMargin), QRectF(0, h - kMargin, w, kMargin),
                               QRectF(0, 0, kMargin, h), QRectF(w - kMargin, 0, kMargin, h)};
  const int columns = perPage == 1 ? 1 : perPage == 2 ? 2 : perPage == 4 ? 2 : 3;
  const int rows = perPage >= 4 ? 2 : 1;
  const double cellWidth = (w - 2 * kMargin - kGutter * (columns - 1)) / columns;
  const double cellHeight = (h - 2 * kMargin - kGutter * (rows - 1)) / rows;
  for (int c = 1; c < columns; ++c)
    bands.emplace_back(kMargin + c * cellWidth + (c - 1) * kGutter, 0, kGutter, h);
  for (int r = 1; r < rows; ++r)
    bands.emplace_back(0, kMargin + r * cellHeight + (r - 1) * kGutter, w, kGutter);
  return bands;
}

class HandoutPages : public ::testing::TestWithParam<HandoutCase> {};

TEST_P(HandoutPages, HoldEveryFrameWithNothingCut) {
  const HandoutCase& c = GetParam();
  DeletedMin op(c.kind, c.keys);
  OperationTrace& trace = *op.trace;
  QTemporaryDir dir;
  const std::filesystem::path path = dir.filePath("handout.pdf").toStdString();
  ASSERT_EQ(StepsHandout::write(path, trace, c.perPage), "");
  EXPECT_EQ(trace.shown(), trace.frameCount() - 1);

  QPdfDocument pdf;
  ASSERT_EQ(pdf.load(QString::fromStdString(path.string())), QPdfDocument::Error::None);
  const auto cells = static_cast<std::size_t>(c.perPage);
  ASSERT_EQ(static_cast<std::size_t>(pdf.pageCount()), (trace.frameCount() + cells - 1) / cells);

  // The longest line of the pseudocode, every word of it on every page.
  const QStringList code = pseudocode(trace.pseudocode());
  const QString longest =
      *std::max_element(code.begin(), code.end(),
                        [](const QString& a, const QString& b) { return a.size() < b.size(); });
  for (int p = 0; p < pdf.pageCount(); ++p) {
    const QSizeF points = pdf.pagePointSize(p);
    const QSizeF units(points.width() * 96 / 72, points.height() * 96 / 72);
    // The page as paper shows it: its transparent ground white.
    const QImage drawn =
        pdf.render(p, QSize(1123, static_cast<int>(1123 * units.height() / units.width())));
    ASSERT_FALSE(drawn.isNull());
    QImage page(drawn.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, drawn);
    for (const QRectF& band : emptyBands(units, c.perPage))
      EXPECT_EQ(inkIn(page, band), "") << "page " << p << ", band " << band.x() << "," << band.y()
                                       << " " << band.width() << "x" << band.height();
    const QPdfSelection text = pdf.getAllText(p);
    QString flat = text.text();
    flat.replace(QRegularExpression(QStringLiteral("\\s+")), QString());
    QString wanted = longest;
    wanted.replace(QRegularExpression(QStringLiteral("\\s+")), QString());
    EXPECT_TRUE(flat.contains(wanted)) << "page " << p << " lacks " << longest.toStdString();
    // The key array or the degree table, and the legend, on every page.
    if (c.kind == HeapKind::Binary || c.kind == HeapKind::Dary) {
      EXPECT_TRUE(flat.contains(QStringLiteral("Array"))) << "page " << p;
    }
    if (c.kind == HeapKind::Fibonacci) {
      EXPECT_TRUE(flat.contains(QStringLiteral("Degreetable"))) << "page " << p;
    }
    // Every entry of the operation's legend, by its name.
    const OperationLegend operationLegend(trace);
    for (const LegendEntry entry : operationLegend.entries()) {
      QString name = legendName(entry);
      name.replace(QRegularExpression(QStringLiteral("\\s+")), QString());
      EXPECT_TRUE(flat.contains(name)) << "page " << p << " lacks " << name.toStdString();
    }
    // Every cell's title names its frame.
    for (std::size_t k = p * cells; k < std::min(trace.frameCount(), (p + 1) * cells); ++k) {
      QString step = stepOfText(k, trace.frameCount() - 1);
      step.replace(QRegularExpression(QStringLiteral("\\s+")), QString());
      EXPECT_TRUE(flat.contains(step)) << "page " << p << " lacks " << step.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, HandoutPages,
    ::testing::Values(
        HandoutCase{HeapKind::Binary, 7, 1}, HandoutCase{HeapKind::Binary, 7, 4},
        HandoutCase{HeapKind::Binary, 7, 6}, HandoutCase{HeapKind::Dary, 20, 4},
        HandoutCase{HeapKind::Binomial, 13, 6}, HandoutCase{HeapKind::Fibonacci, 12, 4},
        HandoutCase{HeapKind::LazyFibonacci, 12, 6}, HandoutCase{HeapKind::Pairing, 9, 4},
        HandoutCase{HeapKind::Skew, 12, 6}, HandoutCase{HeapKind::Leftist, 12, 4},
        // A tree far wider than its cell: fitted, or its touched part beside
        // an overview, never cut at the cell's edge.
        HandoutCase{HeapKind::Binary, 3000, 4}, HandoutCase{HeapKind::Pairing, 400, 6}));

// Every cell whose frame marks elements shows them readably in its picture: the pixels of the
// marks' fills inside the grey of the picture (the whole one, or the overview and the detail
// box beside it) cover at least half of one ellipse drawn at half its size. A detail box that
// finds none of the stage's elements stays all grey and leaves only the overview's specks.
TEST(HandoutDetail, ShowsTheTouchedElementsReadably) {
  for (const std::uint32_t keys : {12u, 40u}) {
    DeletedMin op(HeapKind::Binomial, keys);
    OperationTrace& trace = *op.trace;
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath("handout.pdf").toStdString();
    ASSERT_EQ(StepsHandout::write(path, trace, 4), "");
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(QString::fromStdString(path.string())), QPdfDocument::Error::None);
    const QSizeF units(pdf.pagePointSize(0).width() * 96 / 72,
                       pdf.pagePointSize(0).height() * 96 / 72);
    const QSize pixels(1123, static_cast<int>(1123 * units.height() / units.width()));
    const double s = pixels.width() / units.width();
    const double cellWidth = (units.width() - 2 * kMargin - kGutter) / 2;
    const double cellHeight = (units.height() - 2 * kMargin - kGutter) / 2;
    const QRgb silver = PainterCanvas::toQColor(kSilver).rgb();
    const auto near = [](QRgb a, QRgb b) {
      return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 &&
             std::abs(qBlue(a) - qBlue(b)) <= 3;
    };
    const double readable = 3.14159 * TreeLayout::kHalfWidth * TreeLayout::kHalfHeight / 8;
    for (std::size_t i = 0; i < trace.frameCount(); ++i) {
      const TraceFrame& f = trace.frame(i);
      if (f.marks.empty()) continue;
      std::vector<QRgb> fills;
      for (const auto& [node, mark] : f.marks)
        fills.push_back(PainterCanvas::toQColor(markColour(mark)).rgb());
      const int p = static_cast<int>(i / 4);
      const QImage page = pdf.render(p, pixels).convertToFormat(QImage::Format_RGB32);
      const auto k = static_cast<int>(i % 4);
      const QRect cell(static_cast<int>((kMargin + (k % 2) * (cellWidth + kGutter)) * s),
                       static_cast<int>((kMargin + (k / 2) * (cellHeight + kGutter)) * s),
                       static_cast<int>(cellWidth * s), static_cast<int>(cellHeight * s));
      // The grey of the picture: the silver pixels' bounding box.
      QRect grey;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
          if (near(page.pixel(x, y), silver)) grey |= QRect(x, y, 1, 1);
      ASSERT_FALSE(grey.isEmpty()) << keys << " keys, frame " << i;
      int ink = 0;
      for (int y = grey.top(); y <= grey.bottom(); ++y)
        for (int x = grey.left(); x <= grey.right(); ++x)
          ink += std::any_of(fills.begin(), fills.end(),
                             [&](QRgb c) { return near(page.pixel(x, y), c); });
      EXPECT_GE(ink, readable) << keys << " keys, frame " << i;
    }
  }
}

// The page's text with its white space removed.
QString flatText(QPdfDocument& pdf, int page) {
  QString flat = pdf.getAllText(page).text();
  flat.replace(QRegularExpression(QStringLiteral("\\s+")), QString());
  return flat;
}

// A 40-key array wraps into rows on the page instead of ending in "…", and every cell says
// what a[0] holds and why, as the steps window does; an insertion's note names its sentinel.
TEST(HandoutStrip, ArrayWrapsAndSaysWhatWordZeroHolds) {
  for (const bool insertion : {false, true}) {
    for (const int perPage : {1, 4}) {
      HeapDemo demo;
      const auto tab = static_cast<std::int32_t>(HeapKind::Binary);
      demo.selectKind(tab);
      demo.fill(40, 999, 5);
      if (insertion)
        demo.addKey(1);
      else
        demo.deleteMinKey();
      OperationTrace trace(*demo.selectedHeap(), HeapKind::Binary, *demo.lastOperation(tab));
      QTemporaryDir dir;
      const std::filesystem::path path = dir.filePath("strip.pdf").toStdString();
      ASSERT_EQ(StepsHandout::write(path, trace, perPage), "");
      QPdfDocument pdf;
      ASSERT_EQ(pdf.load(QString::fromStdString(path.string())), QPdfDocument::Error::None);
      const auto cells = static_cast<std::size_t>(perPage);
      for (int p = 0; p < pdf.pageCount(); ++p) {
        const QString flat = flatText(pdf, p);
        EXPECT_FALSE(flat.contains(QStringLiteral("…"))) << "page " << p << " of " << perPage;
        for (std::size_t k = p * cells; k < std::min(trace.frameCount(), (p + 1) * cells); ++k) {
          trace.show(k);
          const std::optional<WordZeroNote> zero = wordZeroNoteOf(trace);
          ASSERT_TRUE(zero.has_value());
          QString note = wordZeroText(*zero);
          note.replace(QRegularExpression(QStringLiteral("\\s+")), QString());
          EXPECT_TRUE(flat.contains(note)) << "page " << p << " lacks " << note.toStdString();
        }
      }
    }
  }
}

// The texts of an SVG document's text elements and its number of ellipses.
struct SvgContent {
  std::vector<QString> texts;
  int ellipses = 0;
};

SvgContent readSvg(const QString& name) {
  QFile file(name);
  SvgContent content;
  if (!file.open(QIODevice::ReadOnly)) return content;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QStringLiteral("ellipse")) ++content.ellipses;
    if (xml.name() == QStringLiteral("text"))
      content.texts.push_back(xml.readElementText().trimmed());
  }
  return content;
}

TEST(StepsSvg, OneFileAFrameWithTheFramesElementsAndKeys) {
  for (const HeapKind kind : {HeapKind::Binary, HeapKind::Binomial, HeapKind::Pairing}) {
    DeletedMin op(kind, 9);
    OperationTrace& trace = *op.trace;
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath("frame.svg").toStdString();
    ASSERT_EQ(StepsHandout::write(path, trace), "");
    QStringList expected;
    for (std::size_t i = 1; i <= trace.frameCount(); ++i)
      expected << QStringLiteral("frame-%1.svg").arg(i);
    QStringList found = QDir(dir.path()).entryList(QDir::Files);
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found, expected) << heapKindInfo(kind).word;
    for (std::size_t i = 0; i < trace.frameCount(); ++i) {
      trace.show(i);
      const TreeLayout layout = layoutHeap(trace.structure(), kind);
      const SvgContent svg = readSvg(dir.filePath(QStringLiteral("frame-%1.svg").arg(i + 1)));
      std::size_t shownElements = 0;
      for (const PlacedElement& e : layout.elements) {
        if (heapKindInfo(kind).rootIsHeader && e.depth == 0) continue;
        ++shownElements;
        const QString key = QString::number(e.key);
        EXPECT_NE(std::find(svg.texts.begin(), svg.texts.end(), key), svg.texts.end())
            << heapKindInfo(kind).word << " frame " << i << " lacks key " << e.key;
      }
      EXPECT_GE(static_cast<std::size_t>(svg.ellipses), shownElements)
          << heapKindInfo(kind).word << " frame " << i;
    }
  }
}

// The working structures drawn with a binomial unite and a consolidation: every frame painted
// in a larger image leaves ink only inside the picture's size.
struct DrawnCase {
  HeapKind kind;
  bool deleteMin;
};

class DrawnStructures : public ::testing::TestWithParam<DrawnCase> {
 protected:
  void SetUp() override {
    const DrawnCase c = GetParam();
    const auto tab = static_cast<std::int32_t>(c.kind);
    demo.selectKind(tab);
    demo.addKeys({9, 4, 12, 7, 3, 15, 8, 20, 6, 11, 5});
    if (c.deleteMin)
      demo.deleteMinKey();
    else
      demo.addKey(1);
    trace =
        std::make_unique<OperationTrace>(*demo.selectedHeap(), c.kind, *demo.lastOperation(tab));
    stage = stageOf(*trace);
    ASSERT_NE(stage, nullptr);
  }
  HeapDemo demo;
  std::unique_ptr<OperationTrace> trace;
  std::unique_ptr<OperationStage> stage;
};

TEST_P(DrawnStructures, NothingDrawnOutsideThePicture) {
  const QSize natural = stagePictureSize(*stage);
  constexpr int kRoom = 40;
  bool figures = false;
  for (std::size_t i = 0; i < trace->frameCount(); ++i) {
    trace->show(i);
    const StageFrame frame = stage->frame(*trace);
    figures = figures || !frame.figures.empty();
    QImage image(natural + QSize(2 * kRoom, 2 * kRoom), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(kRoom, kRoom);
    paintFramePicture(painter, natural, *trace, frame.layout, false, PainterCanvas::Drawing::Exact,
                      &frame.figures);
    painter.end();
    const QRect inside(kRoom, kRoom, natural.width(), natural.height());
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (!inside.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) ++outside;
    EXPECT_EQ(outside, 0) << "frame " << i;
  }
  EXPECT_TRUE(figures) << "the structures are drawn";
}

INSTANTIATE_TEST_SUITE_P(UniteAndConsolidation, DrawnStructures,
                         ::testing::Values(DrawnCase{HeapKind::Binomial, false},
                                           DrawnCase{HeapKind::Binomial, true},
                                           DrawnCase{HeapKind::LazyFibonacci, true}));

TEST(StepsSvg, AFailedWriteLeavesNoPartialSet) {
  DeletedMin op(HeapKind::Binary, 7);
  QTemporaryDir dir;
  const std::filesystem::path path = dir.filePath("frame.svg").toStdString();
  // The third frame's name is taken by a folder, so that its file cannot be put in place.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("frame-3.svg")));
  const std::string error = StepsHandout::write(path, *op.trace);
  EXPECT_NE(error.find("frame-3.svg"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << error;

  // A folder that does not exist: one line naming the first file.
  const std::string nowhere =
      StepsHandout::write(dir.filePath("frame-3.svg/none/f.svg").toStdString(), *op.trace);
  EXPECT_NE(nowhere.find("f-1.svg"), std::string::npos) << nowhere;
}

// The handout's legend is the operation's legend, each entry named in the handout's
// language, the same as the steps window's legend names it.
TEST(StepsHandoutLegend, IsTheOperationsLegendInTheHandoutsLanguage) {
  for (const HeapKind kind : {HeapKind::Binary, HeapKind::Fibonacci, HeapKind::LazyFibonacci}) {
    DeletedMin op(kind, 9);
    const OperationLegend operationLegend(*op.trace);
    const std::vector<LegendEntry> wanted(operationLegend.entries().begin(),
                                          operationLegend.entries().end());
    ASSERT_FALSE(wanted.empty());
    std::map<Language, std::vector<QString>> names;
    for (const Language language : {Language::English, Language::Russian}) {
      const Translations texts(language);
      const std::vector<HandoutLegendEntry> legend = StepsHandout::legendOf(*op.trace);
      ASSERT_EQ(legend.size(), wanted.size()) << heapKindInfo(kind).word;
      for (std::size_t k = 0; k < legend.size(); ++k) {
        EXPECT_EQ(legend[k].entry, wanted[k]);
        EXPECT_EQ(legend[k].words, legendName(wanted[k]));
        EXPECT_FALSE(legend[k].words.isEmpty());
        names[language].push_back(legend[k].words);
      }
    }
    EXPECT_NE(names[Language::English], names[Language::Russian]) << heapKindInfo(kind).word;
    // Every mark the frames use is there.
    for (std::size_t i = 0; i < op.trace->frameCount(); ++i)
      for (const auto& [node, mark] : op.trace->frame(i).marks)
        EXPECT_NE(std::find(wanted.begin(), wanted.end(), legendEntryOf(mark)), wanted.end());
  }
}

}  // namespace
}  // namespace heapdemo
