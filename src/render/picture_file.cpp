#include "render/picture_file.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <exception>

#include "picture/tree_layout.h"
#include "picture_target.h"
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
std::string writeSvg(QIODevice& file, const TreeLayout& layout, Key lastResult) {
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
std::string writePdf(QIODevice& file, const TreeLayout& layout, Key lastResult) {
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

// Why a PNG of this size cannot be made, before any memory is spent on it; "" when it can.
std::string pngRefusal(QSize size) {
  if (size.width() <= kLargestPngSide && size.height() <= kLargestPngSide) return "";
  return "the picture is " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
         " pixels, and PNG holds at most " + std::to_string(kLargestPngSide) +
         " a side; write it as SVG (a name ending in .svg), which has no such limit";
}

std::string writePng(QIODevice& file, const TreeLayout& layout, Key lastResult) {
  const QSize size = heapPictureSize(layout);
  if (const std::string refusal = pngRefusal(size); !refusal.empty()) return refusal;
  const QImage image = renderLayout(layout, lastResult);
  if (image.isNull()) {
    return "the picture is " + std::to_string(size.width()) + " x " +
           std::to_string(size.height()) + " pixels, too large to hold in memory here";
  }
  if (!image.save(&file, "PNG")) return "PNG encoding failed: " + file.errorString().toStdString();
  return "";
}

std::string writeFile(const std::filesystem::path& path, const PriorityHeap* heap, HeapKind kind,
                      Key lastResult) {
  const TreeLayout layout = layoutOf(heap, kind);
  const std::string extension = extensionOf(path);
  const bool png = extension != ".svg" && extension != ".pdf";
  // Refused before the file is touched.
  if (png) {
    if (const std::string refusal = pngRefusal(heapPictureSize(layout)); !refusal.empty())
      return failure(path, refusal);
  }
  PictureTarget target;
  if (const std::string problem = target.open(path); !problem.empty())
    return failure(path, problem);
  const std::string problem = extension == ".svg"   ? writeSvg(target.device(), layout, lastResult)
                              : extension == ".pdf" ? writePdf(target.device(), layout, lastResult)
                                                    : writePng(target.device(), layout, lastResult);
  if (!problem.empty()) return failure(path, problem);
  if (const std::string finished = target.finish(); !finished.empty())
    return failure(path, finished);
  return "";
}

}  // namespace

QImage renderHeapImage(const PriorityHeap* heap, HeapKind kind, Key lastResult) {
  return renderLayout(layoutOf(heap, kind), lastResult);
}

std::string writeHeapPng(QIODevice& device, const PriorityHeap* heap, HeapKind kind,
                         Key lastResult) {
  try {
    const std::string problem = writePng(device, layoutOf(heap, kind), lastResult);
    return problem.empty() ? "" : oneLine("cannot write the picture: " + problem);
  } catch (const std::exception& e) {
    return oneLine(std::string("cannot write the picture: ") + e.what());
  }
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
