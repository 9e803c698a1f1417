#pragma once

#include <QIODevice>
#include <QImage>
#include <filesystem>
#include <functional>
#include <string>

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "render/heap_scene.h"

namespace heapdemo {

// The heap's tree on a silver ground, neither shifted nor scaled (the root of a
// one-element array heap is centred on (60, 25)), just large enough for the whole tree
// and never smaller than 120 x 75: the picture of HeapScene, with the options the window
// shows (the marks and rings of the kinds beyond the course's always). A null or empty
// heap gives plain silver 120 x 75. A null image when the picture is too large to hold in
// memory. O(n + pixels).
QImage renderHeapImage(const PriorityHeap* heap, HeapKind kind, Key lastResult,
                       const PictureOptions& options = {});

// The PNG library takes no image wider or higher than this.
inline constexpr int kLargestPngSide = 1'000'000;

// Writes the same picture to path: SVG when the name ends in .svg, a one-page PDF when it
// ends in .pdf (any case), else PNG. The SVG's and the PDF's title name the heap and its
// number of keys in the current language. The path is written as shell redirection would write
// it (see PictureTarget): devices and FIFOs straight through, a symbolic link's target, a
// regular file replaced whole. A PNG wider or higher than kLargestPngSide is refused before
// anything is drawn or written. Returns "" on success, else one line naming the file and
// what went wrong; a failed write leaves a replaced file as it was. Never throws.
std::string writeHeapPicture(const std::filesystem::path& path, const PriorityHeap* heap,
                             HeapKind kind, Key lastResult, const PictureOptions& options = {});

// Writes the picture as PNG to an open device (standard output for "render -"); "" or one
// line saying what went wrong. Never throws.
std::string writeHeapPng(QIODevice& device, const PriorityHeap* heap, HeapKind kind, Key lastResult,
                         const PictureOptions& options = {});

// Draws a picture of a given size on the canvas it is handed (filling its ground itself).
using CanvasDrawing = std::function<void(Canvas& canvas)>;

// A drawing of size on an image, as the window paints it at actual size. A null image when
// it cannot be held in memory.
QImage renderDrawing(QSize size, const CanvasDrawing& draw);

// Writes the drawing to path as writeHeapPicture writes the heap's: SVG, PDF or else PNG by
// the name's ending, the same target rules, refusals and messages; title names it in the
// SVG and the PDF. "" on success. Never throws.
std::string writeDrawing(const std::filesystem::path& path, QSize size, const QString& title,
                         const CanvasDrawing& draw);

}  // namespace heapdemo
