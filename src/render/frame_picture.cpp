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
#include "picture/swatch.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"
#include "texts/step_words.h"
#include "texts/translations.h"
#include "texts/vocabulary.h"

namespace heapdemo {

namespace {

// 0x00BBGGRR.
constexpr Colour kYellow = kComparedFill;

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

// One page: title, picture, sentence, pseudocode, counters, top to bottom.
void paintPage(QPainter& painter, QRect page, OperationTrace& trace, std::size_t i) {
  trace.show(i);
  const TreeLayout layout = layoutHeap(trace.structure(), trace.kind());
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
  const QSize natural = heapPictureSize(layout);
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
    for (std::size_t i = 0; i < trace.frameCount(); ++i) {
      if (i > 0) writer.newPage();
      paintPage(painter, page, trace, i);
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
      return kComparedFill;
    case Mark::Chosen:
      return kChosenFill;
    case Mark::Moved:
      return kMovedFill;
    case Mark::Hole:
      return kHoleFill;
    case Mark::New:
      return kNewFill;
    case Mark::Linked:
      return kLinkedFill;
    case Mark::Carry:
      return kCarryFill;
    case Mark::Cut:
      return kCutFill;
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
  style.cues = true;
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
  style.cues = true;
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
