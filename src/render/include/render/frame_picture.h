#pragma once

#include <QPainter>
#include <QSize>
#include <filesystem>
#include <string>

#include "demo/operation_trace.h"
#include "picture/layout_painter.h"
#include "picture/tree_layout.h"
#include "render/painter_canvas.h"

namespace heapdemo {

class OperationTrace;

// The fill of a mark in the step-through's pictures, distinct from the white of the
// highlight and the silver of the other elements.
Colour markColour(Mark mark);

// How the frame the trace shows fills its elements: its marks in their colours, the last
// frame's highlight as the main window has it.
PaintMarks paintMarksOf(const OperationTrace& trace);

// The frame the trace shows: size filled silver, then the structure laid out as layout
// (made from trace.structure()) with the frame's marks, unshifted and unscaled; positions
// writes the array positions (a layout made for them leaves the room); drawing as the canvas
// takes it (Smooth for a scaled image, where the exact pixel walk would cost the unscaled
// picture's pixels).
void paintFramePicture(QPainter& painter, QSize size, const OperationTrace& trace,
                       const TreeLayout& layout, bool positions = false,
                       PainterCanvas::Drawing drawing = PainterCanvas::Drawing::Exact);

// Writes every frame of trace as one page of a PDF handout: the kind and the operation, the
// picture fitted to the page, the sentence, the pseudocode with the running line marked, the
// counters. "" on success, else one line naming the file and what went wrong; a failed
// write leaves no file behind. The trace is left showing its last frame.
std::string writeStepsHandout(const std::filesystem::path& path, OperationTrace& trace);

}  // namespace heapdemo
