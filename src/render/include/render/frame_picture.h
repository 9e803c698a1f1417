#pragma once

#include <QPainter>
#include <QSize>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "demo/operation_trace.h"
#include "picture/layout_painter.h"
#include "picture/tree_layout.h"
#include "render/heap_picture.h"
#include "render/painter_canvas.h"
#include "stage/operation_stage.h"
#include "stage/stage_frame.h"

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
// figures: the working structures the stage places with the frame (paths under the
// elements, the rest over them), none when null.
void paintFramePicture(QPainter& painter, QSize size, const OperationTrace& trace,
                       const TreeLayout& layout, bool positions = false,
                       PainterCanvas::Drawing drawing = PainterCanvas::Drawing::Exact,
                       const std::vector<StageFigure>* figures = nullptr);

// The working structures' figures through canvas on painter: the paths when paths, else the
// rest (slots, labels, brackets, numbers). O(figures).
void paintFigures(QPainter& painter, PainterCanvas& canvas, const std::vector<StageFigure>& figures,
                  bool paths);

// A right path's colour and its dash (the second cue), by the figure's style.
QColor rightPathColour(std::uint8_t style);
Qt::PenStyle rightPathPattern(std::uint8_t style);

// The part of the frame the trace shows that area of the device shows, with the layout
// placed and scaled by view, painted as the main window paints its visible part: only the
// elements that may reach area, keys and ellipses too small to see left out. For a large
// heap, where painting every element of a fitted picture would cost the whole picture's
// pixels. O(shown + log n).
void paintFramePart(QPainter& painter, const QRect& area, PictureView view,
                    const OperationTrace& trace, const TreeLayout& layout, bool positions);

// The frame the trace shows as the steps window shows it in a device of deviceSize: centred,
// scaled to fit and at most to twice its natural size (the picture's size for layout). Up to
// HeapDemo::kSnapshotElements elements the picture is painted whole under the scale, as it
// always was; a larger one by its visible part (paintFramePart), since every element of a
// fitted picture would cost the whole unscaled picture's pixels, most of them too small to
// see.
void paintFrameFitted(QPainter& painter, QSize deviceSize, const OperationTrace& trace,
                      const TreeLayout& layout, QSize natural, bool positions,
                      const std::vector<StageFigure>* figures = nullptr);

// The stage of the trace's operation as the steps window and the handouts place its frames,
// laid out with options, texts measured as heapPictureSize measures them; null when the
// operation is past OperationStage's budget, whose frames are then laid out one by one. The
// trace is left showing the frame it showed. working: the working structures drawn too,
// labelled in the language of the texts. O(states × n).
std::unique_ptr<OperationStage> stageOf(OperationTrace& trace, const LayoutOptions& options = {},
                                        bool working = true);

// The size of the picture that holds every frame of stage, as heapPictureSize gives it for one
// layout. O(1).
QSize stagePictureSize(const OperationStage& stage);

// A frame on the way between two frames of the trace's stage (frame from blendFrames), placed
// as paintFrameFitted places the frames at rest in a device of deviceSize (natural: the
// stage's picture size), each element in the fill the frame gives it, the rings of the frame
// the trace shows. O(n × elements filled).
void paintGlideFitted(QPainter& painter, QSize deviceSize, const OperationTrace& trace,
                      const StageFrame& frame, QSize natural, bool positions);

}  // namespace heapdemo
