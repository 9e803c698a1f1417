#include "render/frame_picture.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <exception>

#include "demo/heap_demo.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"
#include "texts/step_words.h"
#include "texts/translations.h"
#include "texts/vocabulary.h"

namespace heapdemo {

namespace {

// 0x00BBGGRR.
constexpr Colour kYellow = 0x0080FFFF;
constexpr Colour kGreen = 0x0090EE90;
constexpr Colour kBlueish = 0x00E6D8AD;
constexpr Colour kPink = 0x00C1B6FF;
constexpr Colour kCyan = 0x00EEEEAF;
constexpr Colour kOrange = 0x0078C8FF;
constexpr Colour kViolet = 0x00DDA0DD;
constexpr Colour kRed = 0x008080F0;

// Page geometry of the handout, in the writer's units (96 a inch, A4 landscape).
constexpr int kResolution = 96;
constexpr int kMargin = 48;
// Below this scale a page's picture is an image rather than vectors (see paintPage), at this
// many pixels a unit (96 a inch, the page's own units).
constexpr double kLeastVectorScale = 0.25;
constexpr int kImageDensity = 1;

std::string failure(const std::filesystem::path& path, const std::string& reason) {
  std::string text =
      Translations::text("FramePicture",
                         QT_TRANSLATE_NOOP("FramePicture", "cannot write handout \"%1\": %2"))
          .arg(QString::fromStdString(path.string()), QString::fromStdString(reason))
          .toStdString();
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// One page: title, picture, sentence, pseudocode, counters, top to bottom. The picture is
// the frame on the operation's stage where there is one, so that the pages keep every
// element the step leaves on the same place.
void paintPage(QPainter& painter, QRect page, OperationTrace& trace, std::size_t i,
               const OperationStage* stage) {
  trace.show(i);
  const TreeLayout layout =
      stage != nullptr ? stage->frame(trace).layout : layoutHeap(trace.structure(), trace.kind());
  QFont text = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  text.setPointSizeF(11);
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPointSizeF(10);
  const int lineHeight = QFontMetrics(text, painter.device()).height();
  const int monoHeight = QFontMetrics(mono, painter.device()).height();

  painter.setFont(text);
  painter.setPen(Qt::black);
  const QString title = stepsTitle(trace.kind(), trace.record()) + QStringLiteral(" — ") +
                        stepOfText(i, trace.frameCount() - 1);
  painter.drawText(QRect(page.left(), page.top(), page.width(), lineHeight), title);

  const QStringList code = pseudocode(trace.pseudocode());
  const int textBlock = lineHeight * 3 + monoHeight * (static_cast<int>(code.size()) + 1);
  const QRect pictureBox(page.left(), page.top() + lineHeight * 2, page.width(),
                         std::max(lineHeight, page.height() - textBlock - lineHeight * 2));
  // The picture fitted into its box, enlarged at most twice.
  const QSize natural = stage != nullptr ? stagePictureSize(*stage) : heapPictureSize(layout);
  const double scale = std::min({2.0, double(pictureBox.width()) / natural.width(),
                                 double(pictureBox.height()) / natural.height()});
  if (scale >= kLeastVectorScale) {
    painter.save();
    painter.translate(pictureBox.topLeft());
    painter.scale(scale, scale);
    paintFramePicture(painter, natural, trace, layout);
    painter.restore();
  } else {
    // Drawn this small, keys are unreadable and elements run together on paper, while as
    // vectors every one of them would still be written out: a large heap made megabytes a
    // page. The picture is drawn into an image of the page's own size at kImageDensity
    // pixels a unit, which bounds the bytes a page whatever the heap, and placed as one.
    const QSize drawn(std::max(1, static_cast<int>(natural.width() * scale)),
                      std::max(1, static_cast<int>(natural.height() * scale)));
    QImage image(drawn * kImageDensity, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter imagePainter(&image);
    const double imageScale = scale * kImageDensity;
    imagePainter.scale(imageScale, imageScale);
    paintFramePicture(imagePainter, natural, trace, layout, false, PainterCanvas::Drawing::Smooth);
    imagePainter.end();
    painter.drawImage(QRect(pictureBox.topLeft(), drawn), image);
  }

  int y = pictureBox.bottom() + lineHeight;
  painter.setFont(text);
  painter.setPen(Qt::black);
  const QRect sentenceBox(page.left(), y, page.width(), lineHeight * 2);
  painter.drawText(sentenceBox, Qt::TextWordWrap, frameSentence(trace, i));
  y += lineHeight * 2;
  painter.setFont(mono);
  const int running = trace.frame(i).line;
  for (int line = 1; line <= code.size(); ++line) {
    const QRect box(page.left(), y, page.width(), monoHeight);
    if (line == running) painter.fillRect(box, PainterCanvas::toQColor(kYellow));
    painter.drawText(
        box, QString::number(line).rightJustified(2) + QStringLiteral("  ") + code[line - 1]);
    y += monoHeight;
  }
  painter.setFont(text);
  painter.drawText(QRect(page.left(), y + monoHeight / 2, page.width(), lineHeight),
                   countersText(trace.frame(i).counters));
}

std::string writeHandout(const std::filesystem::path& path, OperationTrace& trace) {
  QSaveFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::WriteOnly)) return failure(path, file.errorString().toStdString());
  {
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
      return failure(path, Translations::text(
                               "FramePicture",
                               QT_TRANSLATE_NOOP("FramePicture", "cannot start the PDF drawing"))
                               .toStdString());
    const QRect page =
        QRect(0, 0, writer.width(), writer.height()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const std::unique_ptr<OperationStage> stage = stageOf(trace);
    for (std::size_t i = 0; i < trace.frameCount(); ++i) {
      if (i > 0) writer.newPage();
      paintPage(painter, page, trace, i, stage.get());
    }
    painter.end();
  }
  if (file.error() != QFileDevice::NoError || !file.commit())
    return failure(path, file.errorString().toStdString());
  return "";
}

}  // namespace

Colour markColour(Mark mark) {
  switch (mark) {
    case Mark::Compared:
      return kYellow;
    case Mark::Chosen:
      return kGreen;
    case Mark::Moved:
      return kBlueish;
    case Mark::Hole:
      return kPink;
    case Mark::New:
      return kCyan;
    case Mark::Linked:
      return kOrange;
    case Mark::Carry:
      return kViolet;
    case Mark::Cut:
      return kRed;
  }
  return kSilver;
}

PaintMarks paintMarksOf(const OperationTrace& trace) {
  PaintMarks marks;
  marks.highlight = trace.highlights();
  for (const auto& [node, mark] : trace.frame(trace.shown()).marks)
    marks.fills.emplace_back(node, markColour(mark));
  return marks;
}

void paintFramePicture(QPainter& painter, QSize size, const OperationTrace& trace,
                       const TreeLayout& layout, bool positions, PainterCanvas::Drawing drawing) {
  painter.fillRect(0, 0, size.width(), size.height(), PainterCanvas::toQColor(kSilver));
  if (layout.empty()) return;
  const PaintMarks marks = paintMarksOf(trace);
  PainterCanvas canvas(painter, PainterCanvas::Culling::ToDevice, drawing);
  PaintStyle style;
  // The kinds stepped through by copies show their marks and minimum, and the selected
  // element.
  if (heapKindInfo(trace.kind()).stepRecording == StepRecording::Snapshots) {
    style.facts = trace.structure().facts();
    style.selected = trace.record().selected;
  }
  style.positions = positions;
  LayoutPainter(layout, trace.lastResult(), canvas, &marks, style).run();
}

void paintFramePart(QPainter& painter, const QRect& area, PictureView view,
                    const OperationTrace& trace, const TreeLayout& layout, bool positions) {
  const PaintMarks marks = paintMarksOf(trace);
  PaintStyle style;
  if (heapKindInfo(trace.kind()).stepRecording == StepRecording::Snapshots) {
    style.facts = trace.structure().facts();
    style.selected = trace.record().selected;
  }
  style.positions = positions;
  paintVisiblePart(painter, area, layout, trace.lastResult(), view, style, &marks);
}

void paintFrameFitted(QPainter& painter, QSize deviceSize, const OperationTrace& trace,
                      const TreeLayout& layout, QSize natural, bool positions) {
  const double scale = std::min({2.0, double(deviceSize.width()) / natural.width(),
                                 double(deviceSize.height()) / natural.height()});
  const QSizeF size(natural.width() * scale, natural.height() * scale);
  const double dx = (deviceSize.width() - size.width()) / 2;
  const double dy = (deviceSize.height() - size.height()) / 2;
  if (layout.elements.size() > HeapDemo::kSnapshotElements) {
    const PictureView view{static_cast<int>(dx), static_cast<int>(dy), scale};
    const QRect area = QRect(view.dx, view.dy, static_cast<int>(std::ceil(size.width())),
                             static_cast<int>(std::ceil(size.height()))) &
                       QRect(QPoint(0, 0), deviceSize);
    paintFramePart(painter, area, view, trace, layout, positions);
    return;
  }
  // No clip of the painter's own: under a scale the raster engine fills through a clip
  // otherwise than without one, which would move pixels.
  painter.save();
  painter.translate(dx, dy);
  painter.scale(scale, scale);
  paintFramePicture(painter, natural, trace, layout, positions);
  painter.restore();
}

std::unique_ptr<OperationStage> stageOf(OperationTrace& trace, const LayoutOptions& options) {
  if (!OperationStage::fits(trace)) return nullptr;
  QImage probe(1, 1, QImage::Format_RGB32);
  QPainter painter(&probe);
  PainterCanvas measuring(painter);
  return std::make_unique<OperationStage>(
      trace, options, [&measuring](std::string_view text) { return measuring.measure(text); },
      markColour);
}

QSize stagePictureSize(const OperationStage& stage) {
  // As heapPictureSize: at least the least picture, else what painting reaches.
  const QSize least = heapPictureSize(TreeLayout{});
  const TextExtent extent = stage.paintedExtent();
  return {std::max(least.width(), extent.cx), std::max(least.height(), extent.cy)};
}

void paintGlideFitted(QPainter& painter, QSize deviceSize, const OperationTrace& trace,
                      const StageFrame& frame, QSize natural, bool positions) {
  const double scale = std::min({2.0, double(deviceSize.width()) / natural.width(),
                                 double(deviceSize.height()) / natural.height()});
  const double dx = (deviceSize.width() - natural.width() * scale) / 2;
  const double dy = (deviceSize.height() - natural.height() * scale) / 2;
  painter.save();
  painter.translate(dx, dy);
  painter.scale(scale, scale);
  painter.fillRect(0, 0, natural.width(), natural.height(), PainterCanvas::toQColor(kSilver));
  if (!frame.empty()) {
    // Every element in its own fill: no highlight and no marked fill beyond the frame's.
    PaintMarks marks;
    marks.fills.reserve(frame.fills.size());
    for (std::size_t k = 0; k < frame.fills.size(); ++k)
      marks.fills.emplace_back(frame.layout.elements[k].node, frame.fills[k]);
    PainterCanvas canvas(painter);
    PaintStyle style;
    if (heapKindInfo(trace.kind()).stepRecording == StepRecording::Snapshots) {
      style.facts = trace.structure().facts();
      style.selected = trace.record().selected;
    }
    style.positions = positions;
    LayoutPainter(frame.layout, trace.lastResult(), canvas, &marks, style).run();
  }
  painter.restore();
}

std::string writeStepsHandout(const std::filesystem::path& path, OperationTrace& trace) {
  try {
    std::string problem = writeHandout(path, trace);
    trace.show(trace.frameCount() - 1);
    return problem;
  } catch (const std::exception& e) {
    return failure(path, e.what());
  }
}

}  // namespace heapdemo
