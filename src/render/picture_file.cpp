#include "render/picture_file.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <exception>

#include "picture/tree_layout.h"
#include "render/heap_picture.h"

namespace heapdemo {

namespace {

TreeLayout layoutOf(const PriorityHeap* heap, HeapKind kind) {
  if (heap == nullptr) return {};
  return layoutHeap(*heap, kind);
}

std::string extensionOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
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
std::string writeSvg(QSaveFile& file, const TreeLayout& layout, Key lastResult) {
  const QSize size = heapPictureSize(layout);
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  // The resolution of an image, so that text measures as it did when sizing.
  generator.setResolution(QImage(1, 1, QImage::Format_RGB32).logicalDpiX());
  QPainter painter;
  if (!painter.begin(&generator)) return "cannot start the SVG drawing";
  paintHeapPicture(painter, size, layout, lastResult);
  painter.end();
  return "";
}

QImage renderLayout(const TreeLayout& layout, Key lastResult) {
  const QSize size = heapPictureSize(layout);
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return image;
  QPainter painter(&image);
  paintHeapPicture(painter, size, layout, lastResult);
  return image;
}

// One page exactly the picture's size, drawn at the resolution of an image, so that text
// measures as it did when sizing.
std::string writePdf(QSaveFile& file, const TreeLayout& layout, Key lastResult) {
  const QSize size = heapPictureSize(layout);
  const int dpi = QImage(1, 1, QImage::Format_RGB32).logicalDpiX();
  QPdfWriter writer(&file);
  writer.setResolution(dpi);
  writer.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / dpi, size.height() * 72.0 / dpi),
                               QPageSize::Point, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&writer)) return "cannot start the PDF drawing";
  paintHeapPicture(painter, size, layout, lastResult);
  painter.end();
  return "";
}

std::string writePng(QSaveFile& file, const TreeLayout& layout, Key lastResult) {
  const QImage image = renderLayout(layout, lastResult);
  if (image.isNull()) return "the picture is too large";
  if (!image.save(&file, "PNG")) return "PNG encoding failed: " + file.errorString().toStdString();
  return "";
}

std::string writeFile(const std::filesystem::path& path, const PriorityHeap* heap, HeapKind kind,
                      Key lastResult) {
  // Written beside the target and renamed over it on success only.
  QSaveFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::WriteOnly)) return failure(path, file.errorString().toStdString());
  const TreeLayout layout = layoutOf(heap, kind);
  const std::string extension = extensionOf(path);
  const std::string problem = extension == ".svg"   ? writeSvg(file, layout, lastResult)
                              : extension == ".pdf" ? writePdf(file, layout, lastResult)
                                                    : writePng(file, layout, lastResult);
  if (!problem.empty()) return failure(path, problem);
  if (file.error() != QFileDevice::NoError || !file.commit()) {
    return failure(path, file.errorString().toStdString());
  }
  return "";
}

}  // namespace

QImage renderHeapImage(const PriorityHeap* heap, HeapKind kind, Key lastResult) {
  return renderLayout(layoutOf(heap, kind), lastResult);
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
