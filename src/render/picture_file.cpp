#include "render/picture_file.h"

#include <QPainter>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <exception>

#include "picture/bounds_canvas.h"
#include "picture/tree_drawing.h"
#include "render/painter_canvas.h"

namespace heapdemo {

namespace {

constexpr int kMinimumWidth = 120;
constexpr int kMinimumHeight = 75;

bool hasTree(const PriorityHeap* heap) {
  return heap != nullptr && heap->root() != 0;
}

// The size the picture needs, measuring text as an image of the default resolution does.
QSize pictureSize(const PriorityHeap* heap, HeapKind kind, Key lastResult) {
  if (!hasTree(heap)) return {kMinimumWidth, kMinimumHeight};
  QImage probe(1, 1, QImage::Format_RGB32);
  QPainter painter(&probe);
  PainterCanvas measuring(painter);
  BoundsCanvas bounds([&measuring](std::string_view text) { return measuring.measure(text); });
  drawHeap(*heap, kind, lastResult, bounds);
  return {std::max(kMinimumWidth, bounds.right()), std::max(kMinimumHeight, bounds.bottom())};
}

void paintPicture(QPainter& painter, QSize size, const PriorityHeap* heap, HeapKind kind,
                  Key lastResult) {
  painter.fillRect(0, 0, size.width(), size.height(), PainterCanvas::toQColor(kSilver));
  if (!hasTree(heap)) return;
  PainterCanvas canvas(painter);
  drawHeap(*heap, kind, lastResult, canvas);
}

bool isSvgName(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svg";
}

// Qt's error texts are one line already; this keeps it so whatever they say.
std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  return text;
}

std::string failure(const std::filesystem::path& path, const std::string& reason) {
  return oneLine("cannot write picture \"" + path.string() + "\": " + reason);
}

// Draws the picture through an SVG generator into file; "" or what went wrong.
std::string writeSvg(QSaveFile& file, const PriorityHeap* heap, HeapKind kind, Key lastResult) {
  const QSize size = pictureSize(heap, kind, lastResult);
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  // The resolution of an image, so that text measures as it did when sizing.
  generator.setResolution(QImage(1, 1, QImage::Format_RGB32).logicalDpiX());
  QPainter painter;
  if (!painter.begin(&generator)) return "cannot start the SVG drawing";
  paintPicture(painter, size, heap, kind, lastResult);
  painter.end();
  return "";
}

std::string writePng(QSaveFile& file, const PriorityHeap* heap, HeapKind kind, Key lastResult) {
  const QImage image = renderHeapImage(heap, kind, lastResult);
  if (image.isNull()) return "the picture is too large";
  if (!image.save(&file, "PNG")) return "PNG encoding failed: " + file.errorString().toStdString();
  return "";
}

std::string writeFile(const std::filesystem::path& path, const PriorityHeap* heap, HeapKind kind,
                      Key lastResult) {
  // Written beside the target and renamed over it on success only.
  QSaveFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::WriteOnly)) return failure(path, file.errorString().toStdString());
  const std::string problem = isSvgName(path) ? writeSvg(file, heap, kind, lastResult)
                                              : writePng(file, heap, kind, lastResult);
  if (!problem.empty()) return failure(path, problem);
  if (file.error() != QFileDevice::NoError || !file.commit()) {
    return failure(path, file.errorString().toStdString());
  }
  return "";
}

}  // namespace

QImage renderHeapImage(const PriorityHeap* heap, HeapKind kind, Key lastResult) {
  const QSize size = pictureSize(heap, kind, lastResult);
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return image;
  QPainter painter(&image);
  paintPicture(painter, size, heap, kind, lastResult);
  return image;
}

std::string writeHeapPicture(const std::filesystem::path& path, const PriorityHeap* heap,
                             HeapKind kind, Key lastResult) {
  try {
    return writeFile(path, heap, kind, lastResult);
  } catch (const std::exception& e) {
    return failure(path, e.what());
  } catch (...) {
    return failure(path, "unexpected failure");
  }
}

}  // namespace heapdemo
