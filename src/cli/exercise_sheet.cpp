/*
 * Writes exercises to PDF, either as a printable sheet with room to work or as an answer key with
 * the solved steps drawn. Both entry points put their drawing in a callback and pass it to a
 * shared function, which opens the file, sets up the page, runs the callback and commits the
 * result. An empty string means success; otherwise one line tells what failed. Drawing a starting
 * tree moves the shown frame of the exercise's trace, so the exercises cannot be const. A Qt GUI
 * application must exist before either is called.
 */
#include "cli/exercise_sheet.h"

#include <QFont>
#include <QFontDatabase>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <exception>
#include <functional>

#include "demo/array_model.h"
#include "exercise/exercise_words.h"
#include "render/frame_picture.h"
#include "render/heap_picture.h"
#include "render/steps_handout.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

// The page's units: 96 a inch, as the steps handout has them.
constexpr int kResolution = 96;
constexpr int kMargin = 48;
constexpr int kGap = 12;
// The share of the page below the texts that the tree may take; the rest is room to work.
constexpr double kTreeShare = 0.45;
// The distance of the ruled lines of the room to work.
constexpr int kRuleDistance = 32;

QString words(const char* source) {
  return Translations::text("ExerciseSheet", source);
}

// Keeps an error on one line whatever a path or system message contains. Each break becomes one
// space, so a CR LF pair leaves two.
std::string oneLine(QString text) {
  text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
  return text.toStdString();
}

// Both values go into a single arg() call, which fills %1 and %2 in one pass, so a "%2" inside the
// path is left as it is.
std::string failure(const char* what, const std::filesystem::path& path, const QString& reason) {
  return oneLine(words(what).arg(QString::fromStdString(path.string()), reason));
}

QString fromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

QFont fontOf(double points, bool bold = false) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Draws text wrapped at box's width from its top; returns the height it took.
double drawWrapped(QPainter& painter, const QFont& font, const QRectF& box, const QString& text) {
  painter.setFont(font);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere;
  // Measured first in a box of practically endless height, with the same font and flags as the
  // drawing, so the returned height fits the text. Only the left, top and width of box count;
  // callers pass a height of 0.
  const QRectF used =
      painter.boundingRect(QRectF(box.left(), box.top(), box.width(), 1e6), flags, text);
  painter.drawText(QRectF(box.left(), box.top(), box.width(), used.height()), flags, text);
  return used.height();
}

// The starting heap (frame start of the task's steps, 0 but for a build: the fills the kind
// shows, such as the Fibonacci marks, and the array positions where the task names one)
// fitted into box, centred, at most at its natural size.
void paintStartingTree(QPainter& painter, const QRectF& box, OperationTrace& trace,
                       std::size_t start, bool positions) {
  trace.show(start);
  LayoutOptions options;
  const std::uint32_t count = positions && trace.array() != nullptr ? trace.array()->count() : 0;
  if (count > 0) options.columnWidth = TreeLayout::kColumnWidth + positionsWidth(count);
  const TreeLayout layout = layoutHeap(trace.structure(), trace.kind(), options);
  QSize natural = heapPictureSize(layout);
  if (count > 0) natural.rwidth() += positionsWidth(count);
  // The tightest of three limits wins: a 1200 by 400 picture in a 600 by 300 box gives min(1, 0.5,
  // 0.75) = 0.5 and is drawn 600 by 200.
  const double scale =
      std::min({1.0, box.width() / natural.width(), box.height() / natural.height()});
  const QSizeF size(natural.width() * scale, natural.height() * scale);
  painter.save();
  // Moved before scaling, so the offset is in page units; the clip set after it is in the
  // picture's own units.
  painter.translate(box.left() + (box.width() - size.width()) / 2, box.top());
  painter.scale(scale, scale);
  painter.setClipRect(QRect(QPoint(0, 0), natural));
  paintFramePicture(painter, natural, trace, layout, count > 0);
  painter.restore();
  trace.show(trace.frameCount() - 1);
}

// Opens path as a save file, runs paint on a PDF writer on it, and commits; "" or the
// failure's line.
std::string writeFile(const std::filesystem::path& path, const char* what, const QString& title,
                      bool landscape, const std::function<void(QPdfWriter&, QPainter&)>& paint) {
  // QSaveFile writes to a temporary file and replaces path only in commit(). The early returns
  // skip that, so a file already at path stays untouched.
  QSaveFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::WriteOnly)) return failure(what, path, file.errorString());
  try {
    QPdfWriter writer(&file);
    if (landscape) {
      StepsHandout::setUpWriter(writer);
    } else {
      // With the writer's margins at 0 the drawing area is the whole A4 page, about 794 by 1123
      // units, and the sheet takes off kMargin itself, half an inch a side. The layout must be set
      // before the painter begins on the first page.
      writer.setResolution(kResolution);
      writer.setPageSize(QPageSize(QPageSize::A4));
      writer.setPageOrientation(QPageLayout::Portrait);
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    writer.setTitle(title);
    QPainter painter;
    if (!painter.begin(&writer))
      return failure(what, path,
                     words(QT_TRANSLATE_NOOP("ExerciseSheet", "cannot start the PDF drawing")));
    paint(writer, painter);
    // Ending the painter, then leaving the block, which destroys the writer, both come before
    // commit(), so that the PDF's closing data is in the file by then.
    painter.end();
  } catch (const std::exception& e) {
    return failure(what, path, QString::fromLocal8Bit(e.what()));
  }
  // Write errors during drawing do not throw; the file remembers them, so its state is looked at
  // before committing.
  if (file.error() != QFileDevice::NoError || !file.commit())
    return failure(what, path, file.errorString());
  return "";
}

}  // namespace

// Counts with the same trace and frames per page that writeAnswers() paints with. Change them
// together, or the page limit is tested against another number than gets painted.
std::size_t ExerciseSheet::answerPages(const List& exercises) {
  std::size_t pages = 0;
  for (const auto& exercise : exercises)
    pages += StepsHandout::pageCount(exercise->trace().frameCount(), kAnswerFramesPerPage);
  return pages;
}

std::string ExerciseSheet::writeSheet(const std::filesystem::path& path, List& exercises) {
  const ExerciseWords text(Translations::textLanguage());
  const auto paint = [&](QPdfWriter& writer, QPainter& painter) {
    const QRectF page = QRectF(0, 0, writer.width(), writer.height())
                            .adjusted(kMargin, kMargin, -kMargin, -kMargin);
    for (std::size_t i = 0; i < exercises.size(); ++i) {
      Exercise& exercise = *exercises[i];
      // The writer starts with an open page, so a new one is needed only from the second exercise
      // on.
      if (i > 0) writer.newPage();
      // Black again, since the ruled lines of the previous exercise left a grey pen.
      painter.setPen(Qt::black);
      double y = page.top();
      const auto line = [&](const QFont& font, const QString& words) {
        y += drawWrapped(painter, font, QRectF(page.left(), y, page.width(), 0), words) + kGap;
      };
      line(fontOf(16, true),
           fromUtf8(text.heading(static_cast<std::uint32_t>(i + 1), exercise.setup().seed)));
      line(fontOf(13), fromUtf8(text.taskLine(exercise)));
      line(fontOf(9), fromUtf8(text.startLine(exercise)));
      // A share of what the texts left: with y at 200 and the bottom at 1075 the tree gets 875 *
      // 0.45 = 393.75 units, so longer texts mean a smaller tree.
      const double treeHeight = (page.bottom() - y) * kTreeShare;
      const bool positions = exercise.setup().position.has_value();
      paintStartingTree(painter, QRectF(page.left(), y, page.width(), treeHeight), exercise.trace(),
                        exercise.startFrame(), positions);
      y += treeHeight + kGap * 2;
      painter.setPen(Qt::black);
      line(fontOf(12), words(QT_TRANSLATE_NOOP("ExerciseSheet",
                                               "Your actions, in order (an element as K, or "
                                               "K#N for the N-th equal key):")));
      painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
      // The last line stays above the bottom margin: with y at 1000 and the bottom at 1075 the
      // lines fall at 1032 and 1064, and 1096 ends the loop.
      for (double rule = y + kRuleDistance; rule <= page.bottom(); rule += kRuleDistance)
        painter.drawLine(QPointF(page.left(), rule), QPointF(page.right(), rule));
    }
  };
  return writeFile(path, QT_TRANSLATE_NOOP("ExerciseSheet", "cannot write the sheet \"%1\": %2"),
                   words(QT_TRANSLATE_NOOP("ExerciseSheet", "Exercises")), false, paint);
}

std::string ExerciseSheet::writeAnswers(const std::filesystem::path& path, List& exercises) {
  const ExerciseWords text(Translations::textLanguage());
  const auto paint = [&](QPdfWriter& writer, QPainter& painter) {
    for (std::size_t i = 0; i < exercises.size(); ++i) {
      Exercise& exercise = *exercises[i];
      const QString solution = exercise.actions().empty()
                                   ? words(QT_TRANSLATE_NOOP("ExerciseSheet", "no action"))
                                   : fromUtf8(exercise.solution());
      // The arg() call applies to the last piece only, so percent signs in the heading and task
      // texts are not taken for markers.
      const QString heading =
          fromUtf8(text.heading(static_cast<std::uint32_t>(i + 1), exercise.setup().seed)) +
          QStringLiteral(" · ") + fromUtf8(text.taskLine(exercise)) + QStringLiteral(" · ") +
          words(QT_TRANSLATE_NOOP("ExerciseSheet", "Solution: %1")).arg(solution);
      StepsHandout::paintPages(writer, painter, exercise.trace(), kAnswerFramesPerPage, heading,
                               i > 0);
    }
  };
  return writeFile(path,
                   QT_TRANSLATE_NOOP("ExerciseSheet", "cannot write the answer key \"%1\": %2"),
                   words(QT_TRANSLATE_NOOP("ExerciseSheet", "Answer key")), true, paint);
}

}  // namespace heapdemo
