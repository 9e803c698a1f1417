#pragma once

#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "demo/operation_legend.h"
#include "picture/canvas.h"

namespace heapdemo {

class OperationStage;
class OperationTrace;

// One line of a handout's legend: an entry of the operation's legend, drawn as the steps
// window's legend draws it (LegendSwatch), and its name in the handout's language.
struct HandoutLegendEntry {
  LegendEntry entry;
  QString words;
};

// The handouts of an operation's frames: a PDF whose pages set the frames into a grid, each
// cell holding the title, the picture, the key array or the degree table, the legend, the
// sentence, the pseudocode with the running line marked and the counters, all wrapped and
// scaled so that nothing is cut at a cell's edge; or one SVG file a frame. The frames are
// painted through frame_picture.h alone, so that they are the steps window's pictures.
class StepsHandout {
 public:
  // The frames a page may hold, and the grid each number makes (columns x rows, A4 landscape).
  static constexpr int kMostFramesPerPage = 6;

  // Whether perPage is a number of frames a page can hold (1 to kMostFramesPerPage).
  static bool validFramesPerPage(int perPage);
  // The pages of a handout of frames frames, perPage a page. O(1).
  static std::size_t pageCount(std::size_t frames, int perPage);

  // The legend of the trace's operation (OperationLegend: exactly the fills and rings its
  // frames use), each entry named in the current language. The trace is left showing the
  // frame it showed. O(OperationLegend).
  // With stage (the one the frames are painted on), the figures of the working structures
  // it draws too.
  static std::vector<HandoutLegendEntry> legendOf(OperationTrace& trace,
                                                  const OperationStage* stage = nullptr);
  // Paints entries into box in the painter's font, each swatch as the steps window's legend
  // paints it (fill, ring and label) scaled to the text, wrapping into as many rows as needed
  // and a name longer than the box into lines; returns the height used. With paint false
  // only measures. O(entries).
  static int paintLegend(QPainter& painter, const QRect& box,
                         const std::vector<HandoutLegendEntry>& entries, bool paint = true);

  // Writes every frame of trace into a PDF at path, perPage frames a page (A4 landscape).
  // "" on success, else one line naming the file and what went wrong; a failed write leaves
  // no file behind (a file already there stays as it was). The trace is left showing its last
  // frame. O(frames x picture).
  static std::string writePdf(const std::filesystem::path& path, OperationTrace& trace,
                              int perPage);
  // Writes frame i of trace to STEM-(i+1).svg beside path (path "a/f.svg" gives a/f-1.svg ...
  // a/f-N.svg): the picture of the steps window at rest, elements as ellipses and keys as text.
  // "" or one line as above; on a failure none of the set is left behind (files already there
  // stay as they were). The trace is left showing its last frame. O(frames x picture).
  static std::string writeSvgFrames(const std::filesystem::path& path, OperationTrace& trace);
  // The names writeSvgFrames writes for frames frames.
  static std::vector<std::filesystem::path> svgFrameNames(const std::filesystem::path& path,
                                                          std::size_t frames);

  // Paints every frame of trace onto writer's pages through painter (begun on writer, A4
  // landscape at the handout's resolution, no margins), perPage frames a page as writePdf sets
  // them, each of these pages headed by heading above the grid (none when empty); a new page is
  // begun before the first when newPage. For documents of several operations (an answer key).
  // The trace is left showing its last frame. O(frames x picture).
  static void paintPages(QPdfWriter& writer, QPainter& painter, OperationTrace& trace, int perPage,
                         const QString& heading, bool newPage);
  // Sets writer up as the handout's pages are: A4 landscape, its resolution, no margins.
  static void setUpWriter(QPdfWriter& writer);

  // writeSvgFrames when path ends in .svg (any case), else writePdf.
  static std::string write(const std::filesystem::path& path, OperationTrace& trace,
                           int perPage = 1);
};

}  // namespace heapdemo
