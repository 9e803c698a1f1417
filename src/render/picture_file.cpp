/*
 * Draws a heap, or a drawing supplied by the caller, as an SVG, PDF or PNG picture, or as an image
 * in memory. The path's extension picks the format: ".svg" and ".pdf" in any letter case, PNG for
 * everything else. The path-based writers refuse an oversized PNG first, then open a
 * PictureTarget, write the picture into its device and call finish() only when nothing went wrong.
 * Problems travel up as strings, with "" for success, and the outer writers turn exceptions into
 * such strings too.
 */
#include "render/picture_file.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>

#include "picture_target.h"
#include "render/heap_scene.h"
#include "render/painter_canvas.h"
#include "render/svg_canvas.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

// Keeps the dot and lowers the case: "Heap.SVG" gives ".svg". A path without an extension gives
// "", which the callers treat as PNG.
std::string extensionOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes outside ASCII.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// Qt's error texts are one line already; this keeps it so whatever they say.
std::string oneLine(std::string text) {
  // Each line break becomes one space, so "\r\n" leaves two and the length stays the same.
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  return text;
}

// A message of the picture writer in the program's language.
QString words(const char* source) {
  return Translations::text("PictureFile", source);
}

std::string failure(const std::filesystem::path& path, const std::string& reason) {
  // Path and reason go in through one arg call, which replaces both markers in a single pass; with
  // chained calls, a "%2" inside the path would be taken for the reason's place.
  return oneLine(words(QT_TRANSLATE_NOOP("PictureFile", "cannot write picture \"%1\": %2"))
                     .arg(QString::fromStdString(path.string()), QString::fromStdString(reason))
                     .toStdString());
}

// What the picture shows, for a drawing's title: the heap and its number of keys, in the
// program's language ("The binary heap, 5 keys"). The names are the kinds' heap names as a
// title starts them.
// The titles' names as titleOf makes them, listed for the translation tool, which cannot
// read them out of the kind table.
[[maybe_unused]] constexpr const char* kTitleNames[] = {
    QT_TRANSLATE_NOOP("PictureFile", "The binary heap"),
    QT_TRANSLATE_NOOP("PictureFile", "The d-ary heap"),
    QT_TRANSLATE_NOOP("PictureFile", "The binomial heap"),
    QT_TRANSLATE_NOOP("PictureFile", "The Fibonacci heap"),
    QT_TRANSLATE_NOOP("PictureFile", "The lazy Fibonacci heap"),
    QT_TRANSLATE_NOOP("PictureFile", "The pairing heap"),
    QT_TRANSLATE_NOOP("PictureFile", "The skew heap"),
    QT_TRANSLATE_NOOP("PictureFile", "The leftist heap"),
};

QString titleOf(const HeapScene& scene, HeapKind kind) {
  std::string name(heapKindInfo(kind).heapName);
  // Raises the first letter only, so that the name matches its entry in kTitleNames: "the binary
  // heap" becomes "The binary heap". The translation is looked up by this exact text.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  // Clamped before the cast, so that a count beyond int's range becomes the largest int instead of
  // a wrong, possibly negative number.
  const auto keys = static_cast<int>(
      std::min<std::size_t>(scene.layout().elements.size(), std::numeric_limits<int>::max()));
  // The count goes into the lookup, which needs it for the plural form; the heap's name is
  // translated separately and then fills %1.
  return Translations::text("PictureFile", QT_TRANSLATE_N_NOOP("PictureFile", "%1, %n key(s)"),
                            keys)
      .arg(Translations::text("PictureFile", name.c_str()));
}

QString creatorText() {
  return Translations::text("PictureFile", QT_TRANSLATE_NOOP("PictureFile", "Drawn by heapdemo"));
}

// Streams the picture as SVG into file, as it is drawn; "" or what went wrong.
std::string writeSvg(QIODevice& file, const HeapScene& scene, HeapKind kind) {
  // The resolution of an image, so that text measures as it did when sizing.
  const int dpi = QImage(1, 1, QImage::Format_RGB32).logicalDpiX();
  SvgCanvas canvas(file, scene.pictureSize(), dpi, titleOf(scene, kind), creatorText(), kSilver);
  scene.paint(canvas);
  // Errors while streaming are reported only here, after the whole scene has been painted, with
  // the device's own text as the reason.
  if (!canvas.finish()) return file.errorString().toStdString();
  return "";
}

QImage renderScene(const HeapScene& scene) {
  // QImage leaves new pixels uninitialised and nothing here fills them, so the background has to
  // come from scene.paint.
  QImage image(scene.pictureSize(), QImage::Format_RGB32);
  // A size that cannot be allocated gives a null image, which is returned unpainted; callers must
  // test isNull().
  if (image.isNull()) return image;
  QPainter painter(&image);
  scene.paint(painter);
  return image;
}

// One page exactly the picture's size, drawn at the resolution of an image, so that text
// measures as it did when sizing.
std::string writePdf(QIODevice& file, const HeapScene& scene, HeapKind kind) {
  const QSize size = scene.pictureSize();
  const int dpi = QImage(1, 1, QImage::Format_RGB32).logicalDpiX();
  QPdfWriter writer(&file);
  writer.setTitle(titleOf(scene, kind));
  writer.setCreator(creatorText());
  writer.setResolution(dpi);
  // Page sizes are in points, 72 to the inch: 960 pixels at 96 dpi become 960 * 72 / 96 = 720
  // points, or 10 inches. ExactMatch stops Qt from replacing the size with a standard one that is
  // nearly equal.
  writer.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / dpi, size.height() * 72.0 / dpi),
                               QPageSize::Point, QString(), QPageSize::ExactMatch));
  // Without margins the painter's origin is the page's corner, so the picture fills the page
  // exactly.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&writer))
    return words(QT_TRANSLATE_NOOP("PictureFile", "cannot start the PDF drawing")).toStdString();
  scene.paint(painter);
  // Ending the painter completes the PDF in the device. Write errors are not looked at here;
  // target.finish() in writeFile checks for them.
  painter.end();
  return "";
}

// Why a PNG of this size cannot be made, before any memory is spent on it; "" when it can.
std::string pngRefusal(QSize size) {
  // The limit is inclusive and applies to each side alone; the total number of pixels is not
  // considered here.
  if (size.width() <= kLargestPngSide && size.height() <= kLargestPngSide) return "";
  return words(QT_TRANSLATE_NOOP("PictureFile",
                                 "the picture is %1 x %2 pixels, and PNG holds at most %3 a side; "
                                 "write it as SVG (a "
                                 "name ending in .svg), which has no such limit"))
      .arg(size.width())
      .arg(size.height())
      .arg(kLargestPngSide)
      .toStdString();
}

std::string writePng(QIODevice& file, const HeapScene& scene) {
  const QSize size = scene.pictureSize();
  // writeFile has already made this check, but writeHeapPng comes here directly and relies on it.
  if (const std::string refusal = pngRefusal(size); !refusal.empty()) return refusal;
  const QImage image = renderScene(scene);
  // Both sides can be within the limit while the whole is too large: RGB32 takes 4 bytes a pixel,
  // so 20000 x 20000 pixels would need 1.6 billion bytes.
  if (image.isNull()) {
    return words(
               QT_TRANSLATE_NOOP("PictureFile",
                                 "the picture is %1 x %2 pixels, too large to hold in memory here"))
        .arg(size.width())
        .arg(size.height())
        .toStdString();
  }
  if (!image.save(&file, "PNG"))
    return words(QT_TRANSLATE_NOOP("PictureFile", "PNG encoding failed: %1"))
        .arg(file.errorString())
        .toStdString();
  return "";
}

// The counterpart of renderScene for a caller's drawing: it wraps the painter in a PainterCanvas
// and likewise returns a null image when the size cannot be allocated.
QImage renderDrawingImage(QSize size, const CanvasDrawing& draw) {
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return image;
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  draw(canvas);
  return image;
}

std::string writeDrawingFile(const std::filesystem::path& path, QSize size, const QString& title,
                             const CanvasDrawing& draw) {
  const std::string extension = extensionOf(path);
  const bool png = extension != ".svg" && extension != ".pdf";
  if (png) {
    // Checked before the target is opened, because opening can already truncate a file that is
    // written in place.
    if (const std::string refusal = pngRefusal(size); !refusal.empty())
      return failure(path, refusal);
  }
  // Every early return below destroys the target without finish(). A QSaveFile then discards its
  // temporary file and the old picture stays; a device, or a file written in place, keeps the
  // bytes it already got.
  PictureTarget target;
  if (const std::string problem = target.open(path); !problem.empty())
    return failure(path, problem);
  QIODevice& file = target.device();
  const int dpi = QImage(1, 1, QImage::Format_RGB32).logicalDpiX();
  std::string problem;
  if (extension == ".svg") {
    SvgCanvas canvas(file, size, dpi, title, creatorText(), kWhite);
    draw(canvas);
    if (!canvas.finish()) problem = file.errorString().toStdString();
  } else if (extension == ".pdf") {
    // The writer lives only in this branch, so it is gone before target.finish() commits or closes
    // the device it writes to.
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(creatorText());
    writer.setResolution(dpi);
    writer.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / dpi, size.height() * 72.0 / dpi),
                                 QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer)) {
      problem =
          words(QT_TRANSLATE_NOOP("PictureFile", "cannot start the PDF drawing")).toStdString();
    } else {
      PainterCanvas canvas(painter, PainterCanvas::Culling::Off);
      draw(canvas);
      painter.end();
    }
  } else {
    const QImage image = renderDrawingImage(size, draw);
    if (image.isNull()) {
      problem = words(QT_TRANSLATE_NOOP(
                          "PictureFile",
                          "the picture is %1 x %2 pixels, too large to hold in memory here"))
                    .arg(size.width())
                    .arg(size.height())
                    .toStdString();
    } else if (!image.save(&file, "PNG")) {
      problem = words(QT_TRANSLATE_NOOP("PictureFile", "PNG encoding failed: %1"))
                    .arg(file.errorString())
                    .toStdString();
    }
  }
  // Must come before finish(), which would otherwise put an incomplete picture in place of the old
  // file.
  if (!problem.empty()) return failure(path, problem);
  if (const std::string finished = target.finish(); !finished.empty())
    return failure(path, finished);
  return "";
}

std::string writeFile(const std::filesystem::path& path, const PriorityHeap* heap, HeapKind kind,
                      Key lastResult, const PictureOptions& options) {
  // Built before the target is opened, so an exception from laying out the scene leaves the path
  // untouched.
  const HeapScene scene(heap, kind, lastResult, options);
  const std::string extension = extensionOf(path);
  const bool png = extension != ".svg" && extension != ".pdf";
  // Refused before the file is touched.
  if (png) {
    if (const std::string refusal = pngRefusal(scene.pictureSize()); !refusal.empty())
      return failure(path, refusal);
  }
  PictureTarget target;
  if (const std::string problem = target.open(path); !problem.empty())
    return failure(path, problem);
  // This choice must agree with the png flag above: a new format needs a branch here and an
  // exception there, or it is held to PNG's size limit.
  const std::string problem = extension == ".svg"   ? writeSvg(target.device(), scene, kind)
                              : extension == ".pdf" ? writePdf(target.device(), scene, kind)
                                                    : writePng(target.device(), scene);
  if (!problem.empty()) return failure(path, problem);
  if (const std::string finished = target.finish(); !finished.empty())
    return failure(path, finished);
  return "";
}

}  // namespace

// Returns a null image when the picture does not fit in memory. Exceptions are not caught here and
// reach the caller.
QImage renderHeapImage(const PriorityHeap* heap, HeapKind kind, Key lastResult,
                       const PictureOptions& options) {
  return renderScene(HeapScene(heap, kind, lastResult, options));
}

// Writes to a device the caller has opened and still has to close or commit. There is no path to
// name, so the message carries only the reason.
std::string writeHeapPng(QIODevice& device, const PriorityHeap* heap, HeapKind kind, Key lastResult,
                         const PictureOptions& options) {
  try {
    const std::string problem = writePng(device, HeapScene(heap, kind, lastResult, options));
    if (problem.empty()) return "";
    return oneLine(words(QT_TRANSLATE_NOOP("PictureFile", "cannot write the picture: %1"))
                       .arg(QString::fromStdString(problem))
                       .toStdString());
  } catch (const std::exception& e) {
    return oneLine(words(QT_TRANSLATE_NOOP("PictureFile", "cannot write the picture: %1"))
                       .arg(QString::fromLocal8Bit(e.what()))
                       .toStdString());
  }
}

QImage renderDrawing(QSize size, const CanvasDrawing& draw) {
  return renderDrawingImage(size, draw);
}

// The drawing is the caller's code and may throw any type, hence the second handler. The target is
// destroyed during unwinding, before the message is made, so finish() is never reached.
std::string writeDrawing(const std::filesystem::path& path, QSize size, const QString& title,
                         const CanvasDrawing& draw) {
  try {
    return writeDrawingFile(path, size, title, draw);
  } catch (const std::exception& e) {
    return failure(path, e.what());
  } catch (...) {
    return failure(path,
                   words(QT_TRANSLATE_NOOP("PictureFile", "unexpected failure")).toStdString());
  }
}

// Same contract as writeDrawing, for a heap: "" on success, otherwise one line naming the path and
// the reason, with exceptions turned into that line as well.
std::string writeHeapPicture(const std::filesystem::path& path, const PriorityHeap* heap,
                             HeapKind kind, Key lastResult, const PictureOptions& options) {
  try {
    return writeFile(path, heap, kind, lastResult, options);
  } catch (const std::exception& e) {
    return failure(path, e.what());
  } catch (...) {
    return failure(path,
                   words(QT_TRANSLATE_NOOP("PictureFile", "unexpected failure")).toStdString());
  }
}

}  // namespace heapdemo
