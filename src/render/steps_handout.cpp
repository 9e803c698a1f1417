#include "render/steps_handout.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryFile>
#include <QTextOption>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <optional>
#include <system_error>

#include "demo/array_model.h"
#include "demo/degree_table_row.h"
#include "demo/operation_trace.h"
#include "demo/word_zero_note.h"
#include "render/frame_picture.h"
#include "render/heap_picture.h"
#include "render/legend_swatch.h"
#include "render/painter_canvas.h"
#include "render/word_zero_text.h"
#include "stage/frame_strip.h"
#include "texts/step_words.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

// Page geometry, in the writer's units (96 a inch, A4 landscape).
constexpr int kResolution = 96;
constexpr int kMargin = 48;
constexpr int kGutter = 24;
// Below this scale a picture is an image rather than vectors (see paintPictureAt), at this
// many pixels a unit.
constexpr double kLeastVectorScale = 0.25;
constexpr int kImageDensity = 1;
// Below this scale keys are too small to read on paper: a frame with marks then shows the part
// its step touches at a readable scale beside a small overview of the whole.
constexpr double kLeastReadableScale = 0.5;
// The smallest share of a cell's height left to the picture before the texts shrink.
constexpr double kLeastPictureShare = 0.3;
constexpr double kLeastFontFactor = 0.35;
constexpr Colour kRunningLine = 0x0080FFFF;  // the yellow of a compared element
constexpr Colour kCellLine = 0x00808080;

QString words(const char* source) {
  return Translations::text("StepsHandout", source);
}

std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  return text;
}

std::string failure(const std::filesystem::path& path, const std::string& reason) {
  // The message of the PDF handout as it always read.
  return oneLine(Translations::text("FramePicture", QT_TRANSLATE_NOOP("FramePicture",
                                                                      "cannot write handout "
                                                                      "\"%1\": %2"))
                     .arg(QString::fromStdString(path.string()), QString::fromStdString(reason))
                     .toStdString());
}

std::string extensionOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// The grid of a page holding perPage frames: columns, rows.
QSize gridOf(int perPage) {
  switch (perPage) {
    case 1:
      return {1, 1};
    case 2:
      return {2, 1};
    case 3:
      return {3, 1};
    case 4:
      return {2, 2};
    default:
      return {3, 2};
  }
}

// The starting size of the texts in a cell: smaller cells start smaller, and every cell
// shrinks further while its texts leave too little room to the picture.
double fontFactorOf(int perPage) {
  return perPage == 1 ? 1.0 : perPage <= 4 ? 0.75 : 0.65;
}

QTextOption wrapping() {
  QTextOption option;
  // A word longer than the line (a long name in the pseudocode) breaks rather than runs out.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The height text takes in width, wrapped.
double wrappedHeight(QPainter& painter, const QFont& font, double width, const QString& text) {
  painter.setFont(font);
  return painter.boundingRect(QRectF(0, 0, width, 1e6), text, wrapping()).height();
}

double drawWrapped(QPainter& painter, const QFont& font, QRectF box, const QString& text) {
  const double height = wrappedHeight(painter, font, box.width(), text);
  box.setHeight(height);
  painter.drawText(box, text, wrapping());
  return height;
}

// The cells of the key array or degree table a frame shows, with their marks, as the steps
// window's strip shows them.
struct StripCell {
  QString label;
  QString value;
  std::optional<Colour> fill;
  bool apart = false;  // a[0] or a sort's sorted part, which are no cells of the heap
};

struct Strip {
  QString name;
  std::vector<StripCell> cells;
  std::size_t focus = 0;  // the first marked cell, kept in view
  QString note;           // what a[0] holds and why
};

// The strip of the frame shown; layout is the picture drawn, whose left-to-right order of
// roots the degree table follows.
Strip stripOf(const OperationTrace& trace, const TreeLayout& layout) {
  Strip strip;
  const TraceFrame& f = trace.frame(trace.shown());
  const auto markOf = [&f](NodeRef x) -> std::optional<Colour> {
    for (const auto& [node, mark] : f.marks)
      if (node == x) return markColour(mark);
    return std::nullopt;
  };
  if (const ArrayModel* array = trace.array()) {
    strip.name = words(QT_TRANSLATE_NOOP("StepsHandout", "Array"));
    if (const std::optional<WordZeroNote> zero = wordZeroNoteOf(trace)) {
      strip.cells.push_back(
          {QStringLiteral("0"), QString::number(zero->key), wordZeroColour(f), true});
      strip.note = wordZeroText(*zero);
    }
    for (std::uint32_t p = 1; p <= array->count(); ++p) {
      strip.cells.push_back({QString::number(p), QString::number(array->keyAt(p)), markOf(p)});
      if (strip.focus == 0 && strip.cells.back().fill) strip.focus = strip.cells.size() - 1;
    }
    // A heap sort's sorted part, dashed as no cell of the heap.
    for (std::uint32_t p = array->count() + 1; p <= array->count() + array->sorted(); ++p)
      strip.cells.push_back(
          {QString::number(p), QString::number(array->keyAt(p)), kSortedFill, true});
    return strip;
  }
  const std::vector<DegreeTableEntry> row = degreeTableRow(trace, layout);
  if (row.empty()) return strip;
  strip.name = words(QT_TRANSLATE_NOOP("StepsHandout", "Degree table"));
  for (const DegreeTableEntry& entry : row) {
    const bool looked = f.moment == TraceFrame::Moment::Step &&
                        f.step.kind == StepKind::TableLookup && f.step.a == entry.degree;
    // Each entry as the root it names, by its key; an empty one blank rather than −1.
    strip.cells.push_back(
        {QString::number(entry.degree), entry.root != 0 ? QString::number(entry.key) : QString(),
         looked ? std::optional<Colour>(markColour(Mark::Compared)) : std::nullopt});
    if (looked) strip.focus = strip.cells.size() - 1;
  }
  return strip;
}

// At most this share of a cell's height goes to the strip's rows: the cells wrap into as
// many rows as that holds, and only past it does a long array show the cells around the
// focus, with "…" where cells are left out.
constexpr double kMostStripShare = 0.25;

double paintStrip(QPainter& painter, const QFont& font, const QRectF& box, double room,
                  const Strip& strip, bool paint) {
  if (strip.cells.empty()) return 0;
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  const double nameWidth = metrics.horizontalAdvance(strip.name) + metrics.averageCharWidth();
  double cellWidth = metrics.horizontalAdvance(QStringLiteral("0000"));
  for (const StripCell& cell : strip.cells)
    cellWidth = std::max(
        {cellWidth, metrics.horizontalAdvance(cell.value), metrics.horizontalAdvance(cell.label)});
  cellWidth += metrics.averageCharWidth();
  const double cellHeight = metrics.height() * 2;
  // a[0] stands apart from the heap's cells by half a cell.
  const bool apart = strip.cells.front().apart;
  const double gapAfterZero = apart ? cellWidth / 2 : 0;
  const auto perRow = static_cast<std::size_t>(
      std::max(1.0, std::floor((box.width() - nameWidth - gapAfterZero - 1) / cellWidth)));
  const auto rowsRoom = static_cast<std::size_t>(std::max(2.0, std::floor(room / cellHeight)));
  const std::size_t shown = std::min(strip.cells.size(), perRow * rowsRoom);
  std::size_t from = 0;
  if (shown < strip.cells.size())
    from =
        std::min(strip.focus > shown / 2 ? strip.focus - shown / 2 : 0, strip.cells.size() - shown);
  const std::size_t rows = (shown + perRow - 1) / perRow;
  const QRectF noteBox(box.left() + nameWidth, 0, box.width() - nameWidth, 0);
  const double noteHeight =
      strip.note.isEmpty() ? 0 : wrappedHeight(painter, font, noteBox.width(), strip.note);
  const double height = cellHeight * static_cast<double>(rows) + noteHeight;
  if (!paint) return height;
  painter.setPen(Qt::black);
  painter.drawText(QRectF(box.left(), box.top(), nameWidth, cellHeight), Qt::AlignVCenter,
                   strip.name);
  for (std::size_t k = 0; k < shown; ++k) {
    const StripCell& cell = strip.cells[from + k];
    const double shift = apart && from + k > 0 ? gapAfterZero : 0;
    const QRectF rect(box.left() + nameWidth + shift + static_cast<double>(k % perRow) * cellWidth,
                      box.top() + static_cast<double>(k / perRow) * cellHeight, cellWidth,
                      cellHeight);
    painter.fillRect(rect, cell.fill ? PainterCanvas::toQColor(*cell.fill) : QColor(Qt::white));
    painter.setPen(cell.apart ? QPen(PainterCanvas::toQColor(kCellLine), 1, Qt::DashLine)
                              : QPen(PainterCanvas::toQColor(kCellLine)));
    painter.drawRect(rect.adjusted(0, 0, -0.5, -0.5));
    painter.setPen(Qt::black);
    const bool leftOut =
        (k == 0 && from > 0) || (k + 1 == shown && from + shown < strip.cells.size());
    painter.drawText(QRectF(rect.left(), rect.top(), rect.width(), cellHeight / 2), Qt::AlignCenter,
                     cell.label);
    painter.drawText(QRectF(rect.left(), rect.top() + cellHeight / 2, rect.width(), cellHeight / 2),
                     Qt::AlignCenter, leftOut ? QStringLiteral("…") : cell.value);
  }
  if (!strip.note.isEmpty())
    drawWrapped(painter, font,
                QRectF(noteBox.left(), box.top() + cellHeight * static_cast<double>(rows),
                       noteBox.width(), 0),
                strip.note);
  return height;
}

// The picture of the frame shown, natural size natural, drawn at scale with its top left at
// origin: as vectors, or as one image when the scale is too small for vectors to pay.
void paintPictureAt(QPainter& painter, QPointF origin, double scale, QSize natural,
                    const OperationTrace& trace, const StageFrame& frame) {
  const TreeLayout& layout = frame.layout;
  if (scale >= kLeastVectorScale) {
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    paintFramePicture(painter, natural, trace, layout, false, PainterCanvas::Drawing::Exact,
                      &frame.figures);
    painter.restore();
    return;
  }
  // Drawn this small, keys are unreadable and elements run together on paper, while as
  // vectors every one of them would still be written out: a large heap made megabytes a
  // page. An image of the drawn size bounds the bytes a page whatever the heap.
  const QSize drawn(std::max(1, static_cast<int>(natural.width() * scale)),
                    std::max(1, static_cast<int>(natural.height() * scale)));
  QImage image(drawn * kImageDensity, QImage::Format_RGB32);
  if (image.isNull()) return;
  image.fill(Qt::white);
  QPainter imagePainter(&image);
  imagePainter.scale(scale * kImageDensity, scale * kImageDensity);
  paintFramePicture(imagePainter, natural, trace, layout, false, PainterCanvas::Drawing::Smooth,
                    &frame.figures);
  imagePainter.end();
  painter.drawImage(QRectF(origin, QSizeF(drawn)), image);
}

// The marked elements of the frame shown, grown by half an element's room each side; the
// deepest of them (where the step is going) in deepest. Empty when the frame marks nothing.
QRect touchedPart(const OperationTrace& trace, const TreeLayout& layout, QPoint& deepest) {
  const TraceFrame& f = trace.frame(trace.shown());
  if (f.marks.empty()) return {};
  QRect part;
  std::uint32_t depth = 0;
  for (const PlacedElement& e : layout.elements) {
    const bool marked = std::any_of(f.marks.begin(), f.marks.end(),
                                    [&e](const auto& m) { return m.first == e.node; });
    if (!marked) continue;
    part |= QRect(e.x - TreeLayout::kColumnWidth / 2, e.y - TreeLayout::kLevelHeight / 2,
                  TreeLayout::kColumnWidth, TreeLayout::kLevelHeight);
    if (part.isEmpty() || e.depth >= depth) {
      depth = e.depth;
      deepest = QPoint(e.x, e.y);
    }
  }
  return part;
}

// The elements of a stage's frame that part (in the picture's units) may show, and the lines
// from them to their children, with the frame's figures, through painter as it stands.
// O(n + figures).
void paintStagePart(QPainter& painter, const QRectF& part, const OperationTrace& trace,
                    const StageFrame& frame) {
  const TreeLayout& layout = frame.layout;
  // Keys and badges reach beyond the ellipses; a column and a level each side hold them.
  const QRectF reach = part.adjusted(-TreeLayout::kColumnWidth, -TreeLayout::kLevelHeight,
                                     TreeLayout::kColumnWidth, TreeLayout::kLevelHeight);
  std::vector<bool> shown(layout.elements.size(), false);
  for (std::size_t k = 0; k < layout.elements.size(); ++k) {
    const PlacedElement& e = layout.elements[k];
    if (!reach.contains(e.x, e.y)) continue;
    shown[k] = true;
    // The parent draws the line down to its child.
    if (e.parent != PlacedElement::kNone) shown[e.parent] = true;
  }
  std::vector<std::uint32_t> which;
  for (std::uint32_t k = 0; k < shown.size(); ++k)
    if (shown[k]) which.push_back(k);
  PainterCanvas canvas(painter, PainterCanvas::Culling::ToDevice, PainterCanvas::Drawing::Exact);
  paintFigures(painter, canvas, frame.figures, true);
  const PaintMarks marks = paintMarksOf(trace);
  PaintStyle style;
  if (heapKindInfo(trace.kind()).stepRecording == StepRecording::Snapshots) {
    style.facts = trace.structure().facts();
    style.selected = trace.record().selected;
  }
  style.cues = true;
  if (!which.empty()) LayoutPainter(layout, trace.lastResult(), canvas, &marks, style).run(which);
  paintFigures(painter, canvas, frame.figures, false);
}

// The frame's tree within box, whole: centred and fitted (at most twice its size). On a large
// heap whose fitted picture is unreadable, the touched part at a readable scale on the right,
// framed, beside a small overview of the whole on the left with that part outlined.
// staged: the frame is placed on the operation's stage.
void paintPicture(QPainter& painter, const QRectF& box, const OperationTrace& trace,
                  const StageFrame& frame, QSize natural, bool staged) {
  const TreeLayout& layout = frame.layout;
  const auto fit = [&natural](QSizeF room) {
    return std::min({2.0, room.width() / natural.width(), room.height() / natural.height()});
  };
  const double whole = fit(box.size());
  QPoint deepest;
  const QRect touched = whole < kLeastReadableScale ? touchedPart(trace, layout, deepest) : QRect();
  if (touched.isEmpty()) {
    const QSizeF size(natural.width() * whole, natural.height() * whole);
    paintPictureAt(painter,
                   box.topLeft() + QPointF((box.width() - size.width()) / 2,
                                           (box.height() - size.height()) / 2),
                   whole, natural, trace, frame);
    return;
  }
  const QRectF overviewBox(box.left(), box.top(), box.width() * 0.3, box.height());
  const QRectF detailBox(overviewBox.right() + kGutter / 2.0, box.top(),
                         box.right() - overviewBox.right() - kGutter / 2.0, box.height());
  const double small = fit(overviewBox.size());
  const QPointF overviewAt =
      overviewBox.topLeft() + QPointF((overviewBox.width() - natural.width() * small) / 2,
                                      (overviewBox.height() - natural.height() * small) / 2);
  paintPictureAt(painter, overviewAt, small, natural, trace, frame);
  // The marked elements all in view when they fit at a readable scale; else the deepest of
  // them, where the step is going, at that scale.
  const double touchedFit =
      std::min({1.0, detailBox.width() / touched.width(), detailBox.height() / touched.height()});
  const double scale = std::max(kLeastReadableScale, touchedFit);
  const QSizeF window(detailBox.width() / scale, detailBox.height() / scale);
  const QPointF centre =
      touchedFit >= kLeastReadableScale ? QPointF(touched.center()) : QPointF(deepest);
  const QRectF part(centre - QPointF(window.width() / 2, window.height() / 2), window);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  // The part outlined on the overview, at least large enough to be seen.
  const QSizeF outline(std::max(6.0, part.width() * small), std::max(6.0, part.height() * small));
  const QPointF outlineCentre = overviewAt + part.center() * small;
  painter.drawRect(
      QRectF(outlineCentre - QPointF(outline.width() / 2, outline.height() / 2), outline) &
      overviewBox);
  // Only the elements that reach the frame are drawn.
  painter.save();
  painter.translate(detailBox.topLeft());
  painter.setClipRect(QRectF(QPointF(0, 0), detailBox.size()));
  if (staged) {
    // A stage moves its trees into rows and its frames right and down, where the layout's
    // search by depth (paintFramePart) no longer finds them: the elements within the part are
    // picked here, with the figures about them.
    painter.fillRect(QRectF(QPointF(0, 0), detailBox.size()), PainterCanvas::toQColor(kSilver));
    painter.scale(scale, scale);
    painter.translate(-part.topLeft());
    paintStagePart(painter, part, trace, frame);
  } else {
    const PictureView view{static_cast<int>(std::lround(-part.left() * scale)),
                           static_cast<int>(std::lround(-part.top() * scale)), scale};
    paintFramePart(
        painter,
        QRect(0, 0, static_cast<int>(detailBox.width()), static_cast<int>(detailBox.height())),
        view, trace, layout, false);
  }
  painter.restore();
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(detailBox.adjusted(0.5, 0.5, -0.5, -0.5));
}

struct CellFonts {
  QFont text;
  QFont mono;
};

CellFonts fontsAt(double factor) {
  CellFonts fonts{QFontDatabase::systemFont(QFontDatabase::GeneralFont),
                  QFontDatabase::systemFont(QFontDatabase::FixedFont)};
  fonts.text.setPointSizeF(11 * factor);
  fonts.mono.setPointSizeF(10 * factor);
  return fonts;
}

// Paints the pseudocode into box (its width), the running line filled; each line wraps under
// its own text, right of its number. Returns the height; paint false only measures.
double paintCode(QPainter& painter, const QFont& mono, const QRectF& box, const QStringList& code,
                 int running, bool paint) {
  painter.setFont(mono);
  const double numberWidth = QFontMetricsF(mono, painter.device()).horizontalAdvance("00  ");
  double y = box.top();
  const QFontMetricsF metrics(mono, painter.device());
  for (int line = 1; line <= code.size(); ++line) {
    // A wrapped line goes on under its own first word, so that its indent still shows the
    // nesting.
    const QString& whole = code[line - 1];
    const auto blanks =
        std::find_if(whole.begin(), whole.end(), [](QChar c) { return c != QLatin1Char(' '); }) -
        whole.begin();
    const double indent =
        std::min(metrics.horizontalAdvance(whole.left(blanks)), (box.width() - numberWidth) / 2);
    const QString words = whole.mid(blanks);
    const QRectF text(box.left() + numberWidth + indent, y, box.width() - numberWidth - indent, 0);
    const double height =
        std::max(metrics.height(), wrappedHeight(painter, mono, text.width(), words));
    if (paint) {
      if (line == running)
        painter.fillRect(QRectF(box.left(), y, box.width(), height),
                         PainterCanvas::toQColor(kRunningLine));
      painter.setPen(Qt::black);
      painter.drawText(QRectF(box.left(), y, numberWidth, height), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(line).rightJustified(2));
      drawWrapped(painter, mono, QRectF(text.left(), y, text.width(), height), words);
    }
    y += height;
  }
  return y - box.top();
}

// One cell: title, picture, key array or degree table, legend, sentence, pseudocode, counters,
// top to bottom. The texts are measured first and shrink until the picture has its share.
void paintCell(QPainter& painter, const QRectF& outer, OperationTrace& trace, std::size_t i,
               int perPage, const std::vector<HandoutLegendEntry>& legend,
               const OperationStage* stage) {
  // Outlines are drawn half their width outside what they surround: a unit's room keeps them
  // within the cell.
  const QRectF cell = outer.adjusted(1, 1, -1, -1);
  trace.show(i);
  const QString title = stepsTitle(trace.kind(), trace.record()) + QStringLiteral(" — ") +
                        stepOfText(i, trace.frameCount() - 1);
  const QString sentence = frameSentence(trace, i);
  const QString counters = countersText(trace.frame(i).counters);
  const QStringList code = pseudocode(trace.pseudocode());
  // On the operation's stage where there is one, so that the cells keep every element the
  // step leaves in the same place.
  StageFrame frame;
  if (stage != nullptr)
    stage->frameInto(trace, frame);
  else
    frame.layout = layoutHeap(trace.structure(), trace.kind());
  const TreeLayout& layout = frame.layout;
  const QSize natural = stage != nullptr ? stagePictureSize(*stage) : heapPictureSize(layout);
  const Strip strip = stripOf(trace, layout);
  const double stripRoom = cell.height() * kMostStripShare;
  const double w = cell.width();
  double factor = fontFactorOf(perPage);
  CellFonts fonts = fontsAt(factor);
  double gap = 0;
  double textHeight = 0;
  for (;;) {
    gap = QFontMetricsF(fonts.text, painter.device()).height() / 2;
    painter.setFont(fonts.text);
    const int legendHeight =
        StepsHandout::paintLegend(painter, cell.toAlignedRect(), legend, false);
    textHeight = wrappedHeight(painter, fonts.text, w, title) + gap +
                 paintStrip(painter, fonts.text, cell, stripRoom, strip, false) + gap +
                 legendHeight + gap + wrappedHeight(painter, fonts.text, w, sentence) + gap +
                 paintCode(painter, fonts.mono, cell, code, 0, false) + gap +
                 wrappedHeight(painter, fonts.text, w, counters) + gap;
    if (cell.height() - textHeight >= cell.height() * kLeastPictureShare ||
        factor <= kLeastFontFactor)
      break;
    factor *= 0.9;
    fonts = fontsAt(factor);
  }
  painter.setPen(Qt::black);
  double y = cell.top();
  y += drawWrapped(painter, fonts.text, QRectF(cell.left(), y, w, 0), title) + gap;
  const double pictureHeight = std::max(gap, cell.height() - textHeight);
  paintPicture(painter, QRectF(cell.left(), y, w, pictureHeight), trace, frame, natural,
               stage != nullptr);
  y += pictureHeight + gap;
  y += paintStrip(painter, fonts.text, QRectF(cell.left(), y, w, 0), stripRoom, strip, true);
  if (!strip.cells.empty()) y += gap;
  painter.setFont(fonts.text);
  y += StepsHandout::paintLegend(
           painter,
           QRect(static_cast<int>(cell.left()), static_cast<int>(y), static_cast<int>(w), 0),
           legend) +
       gap;
  painter.setPen(Qt::black);
  y += drawWrapped(painter, fonts.text, QRectF(cell.left(), y, w, 0), sentence) + gap;
  y += paintCode(painter, fonts.mono, QRectF(cell.left(), y, w, 0), code, trace.frame(i).line,
                 true) +
       gap;
  painter.setPen(Qt::black);
  drawWrapped(painter, fonts.text, QRectF(cell.left(), y, w, 0), counters);
}

std::string writeHandout(const std::filesystem::path& path, OperationTrace& trace, int perPage) {
  QSaveFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::WriteOnly)) return failure(path, file.errorString().toStdString());
  {
    QPdfWriter writer(&file);
    StepsHandout::setUpWriter(writer);
    writer.setTitle(stepsTitle(trace.kind(), trace.record()));
    QPainter painter;
    if (!painter.begin(&writer))
      return failure(path, Translations::text(
                               "FramePicture",
                               QT_TRANSLATE_NOOP("FramePicture", "cannot start the PDF drawing"))
                               .toStdString());
    StepsHandout::paintPages(writer, painter, trace, perPage, QString(), false);
    painter.end();
  }
  if (file.error() != QFileDevice::NoError || !file.commit())
    return failure(path, file.errorString().toStdString());
  return "";
}

// Writes the frame shown as SVG to device; false when the drawing failed.
bool writeSvgFrame(QIODevice& device, const OperationTrace& trace, const OperationStage* stage) {
  StageFrame frame;
  if (stage != nullptr)
    stage->frameInto(trace, frame);
  else
    frame.layout = layoutHeap(trace.structure(), trace.kind());
  const TreeLayout& layout = frame.layout;
  const QSize natural = stage != nullptr ? stagePictureSize(*stage) : heapPictureSize(layout);
  // The resolution of an image, so that text measures as it did when sizing.
  const int dpi = QImage(1, 1, QImage::Format_RGB32).logicalDpiX();
  QSvgGenerator generator;
  generator.setOutputDevice(&device);
  generator.setSize(natural);
  generator.setViewBox(QRect(QPoint(0, 0), natural));
  generator.setResolution(dpi);
  generator.setTitle(stepsTitle(trace.kind(), trace.record()) + QStringLiteral(" — ") +
                     stepOfText(trace.shown(), trace.frameCount() - 1));
  generator.setDescription(frameSentence(trace, trace.shown()));
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  paintFramePicture(painter, natural, trace, layout, false, PainterCanvas::Drawing::Exact,
                    &frame.figures);
  return painter.end();
}

std::string writeSvgSet(const std::filesystem::path& path, OperationTrace& trace) {
  const std::vector<std::filesystem::path> names =
      StepsHandout::svgFrameNames(path, trace.frameCount());
  // Every frame goes to a temporary file beside its name; only when all are written are they
  // renamed, so that a failure leaves no partial set.
  std::vector<std::unique_ptr<QTemporaryFile>> parts;
  const std::unique_ptr<OperationStage> stage = stageOf(trace);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QString name = QString::fromStdString(names[i].string());
    auto part = std::make_unique<QTemporaryFile>(name + QStringLiteral(".XXXXXX"));
    if (!part->open()) return failure(names[i], part->errorString().toStdString());
    trace.show(i);
    if (!writeSvgFrame(*part, trace, stage.get()) || !part->flush() ||
        part->error() != QFileDevice::NoError)
      return failure(names[i], part->errorString().toStdString());
    part->close();
    parts.push_back(std::move(part));
  }
  std::vector<std::filesystem::path> placed;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::error_code error;
    const std::filesystem::path from = parts[i]->fileName().toStdString();
    std::filesystem::rename(from, names[i], error);
    if (error) {
      for (const auto& done : placed) std::filesystem::remove(done, error);
      return failure(names[i], error.message());
    }
    parts[i]->setAutoRemove(false);
    placed.push_back(names[i]);
  }
  return "";
}

}  // namespace

void StepsHandout::setUpWriter(QPdfWriter& writer) {
  writer.setResolution(kResolution);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageOrientation(QPageLayout::Landscape);
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

void StepsHandout::paintPages(QPdfWriter& writer, QPainter& painter, OperationTrace& trace,
                              int perPage, const QString& heading, bool newPage) {
  if (!validFramesPerPage(perPage)) perPage = 1;
  QRectF page =
      QRectF(0, 0, writer.width(), writer.height()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  QFont headingFont = fontsAt(1.0).text;
  headingFont.setBold(true);
  const double headingHeight =
      heading.isEmpty() ? 0 : wrappedHeight(painter, headingFont, page.width(), heading);
  const QRectF headingBox(page.left(), page.top(), page.width(), headingHeight);
  if (!heading.isEmpty()) page.setTop(page.top() + headingHeight + kGutter / 2.0);
  const QSize grid = gridOf(perPage);
  const double cellWidth = (page.width() - kGutter * (grid.width() - 1)) / grid.width();
  const double cellHeight = (page.height() - kGutter * (grid.height() - 1)) / grid.height();
  const std::unique_ptr<OperationStage> stage = stageOf(trace);
  const std::vector<HandoutLegendEntry> legend = legendOf(trace, stage.get());
  const auto cells = static_cast<std::size_t>(perPage);
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    const std::size_t k = i % cells;
    if (k == 0 && (i > 0 || newPage)) writer.newPage();
    if (k == 0 && !heading.isEmpty()) {
      painter.setPen(Qt::black);
      drawWrapped(painter, headingFont, headingBox, heading);
    }
    const auto column = static_cast<int>(k) % grid.width();
    const auto row = static_cast<int>(k) / grid.width();
    const QRectF cell(page.left() + column * (cellWidth + kGutter),
                      page.top() + row * (cellHeight + kGutter), cellWidth, cellHeight);
    painter.save();
    paintCell(painter, cell, trace, i, perPage, legend, stage.get());
    painter.restore();
  }
  trace.show(trace.frameCount() - 1);
}

bool StepsHandout::validFramesPerPage(int perPage) {
  return perPage >= 1 && perPage <= kMostFramesPerPage;
}

std::size_t StepsHandout::pageCount(std::size_t frames, int perPage) {
  const auto cells = static_cast<std::size_t>(std::max(1, perPage));
  return (frames + cells - 1) / cells;
}

std::vector<HandoutLegendEntry> StepsHandout::legendOf(OperationTrace& trace,
                                                       const OperationStage* stage) {
  OperationLegend legend(trace);
  if (stage != nullptr) legend.add(stage->figureEntries());
  std::vector<HandoutLegendEntry> entries;
  for (const LegendEntry e : legend.entries()) entries.push_back({e, legendName(e)});
  return entries;
}

int StepsHandout::paintLegend(QPainter& painter, const QRect& box,
                              const std::vector<HandoutLegendEntry>& entries, bool paint) {
  if (entries.empty()) return 0;
  const QFontMetricsF metrics(painter.font(), painter.device());
  const double line = metrics.height();
  // The swatch a line and a half high, so that its badge's label stays legible beside the
  // name.
  const QSize natural = LegendSwatch::size();
  const double scale = line * 1.5 / natural.height();
  const QSizeF swatch(natural.width() * scale, natural.height() * scale);
  const double space = metrics.averageCharWidth();
  const QTextOption wrap = wrapping();
  double x = box.left();
  double y = box.top();
  double rowHeight = 0;
  for (const HandoutLegendEntry& entry : entries) {
    // A name wider than the rest of the box wraps within it, on a row of its own.
    const double nameRoom = std::max(space, box.width() - swatch.width() - space);
    const double nameWidth = std::min<double>(metrics.horizontalAdvance(entry.words), nameRoom);
    const double width = swatch.width() + space + nameWidth + space * 2;
    if (x > box.left() && x + width > box.left() + box.width()) {
      x = box.left();
      y += rowHeight;
      rowHeight = 0;
    }
    const double nameHeight =
        painter.boundingRect(QRectF(0, 0, nameWidth + 1, 1e6), entry.words, wrap).height();
    const double height = std::max(swatch.height(), nameHeight);
    if (paint) {
      painter.save();
      painter.translate(x, y + (height - swatch.height()) / 2);
      painter.scale(scale, scale);
      LegendSwatch::paint(painter, QPoint(0, 0), entry.entry, PainterCanvas::Drawing::Smooth);
      painter.restore();
      painter.setPen(Qt::black);
      painter.drawText(QRectF(x + swatch.width() + space, y + (height - nameHeight) / 2,
                              nameWidth + 1, nameHeight),
                       entry.words, wrap);
    }
    rowHeight = std::max(rowHeight, height);
    x += width;
  }
  return static_cast<int>(std::ceil(y + rowHeight - box.top()));
}

std::vector<std::filesystem::path> StepsHandout::svgFrameNames(const std::filesystem::path& path,
                                                               std::size_t frames) {
  std::vector<std::filesystem::path> names;
  const std::string stem = path.stem().string();
  const std::string extension = path.extension().string();
  for (std::size_t i = 1; i <= frames; ++i)
    names.push_back(path.parent_path() / (stem + "-" + std::to_string(i) + extension));
  return names;
}

std::string StepsHandout::writePdf(const std::filesystem::path& path, OperationTrace& trace,
                                   int perPage) {
  try {
    const std::string problem =
        writeHandout(path, trace, validFramesPerPage(perPage) ? perPage : 1);
    trace.show(trace.frameCount() - 1);
    return problem;
  } catch (const std::exception& e) {
    trace.show(trace.frameCount() - 1);
    return failure(path, e.what());
  }
}

std::string StepsHandout::writeSvgFrames(const std::filesystem::path& path, OperationTrace& trace) {
  try {
    const std::string problem = writeSvgSet(path, trace);
    trace.show(trace.frameCount() - 1);
    return problem;
  } catch (const std::exception& e) {
    trace.show(trace.frameCount() - 1);
    return failure(path, e.what());
  }
}

std::string StepsHandout::write(const std::filesystem::path& path, OperationTrace& trace,
                                int perPage) {
  if (extensionOf(path) == ".svg") return writeSvgFrames(path, trace);
  return writePdf(path, trace, perPage);
}

}  // namespace heapdemo
