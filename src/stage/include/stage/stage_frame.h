#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo/operation_legend.h"
#include "picture/canvas.h"
#include "picture/pixel_rect.h"
#include "picture/tree_layout.h"

namespace heapdemo {

// One drawn part of a frame's working structures (WorkingStructures), in the stage's
// coordinates; the front ends paint them as kind says.
struct StageFigure {
  enum class Kind : std::uint8_t {
    RowLabel,  // a row's name: text with its top left at (box.left, box.top)
    Slot,      // a slot: box framed, text (the key) centred in it, label above it; when
               // linked, a line from the box's bottom centre to (x2, y2)
    Bracket,   // a pair: a line over box's width at box.bottom, ticks down to (x2 = bottom of
               // the ticks), text (the pair's number) centred above it
    Number,    // a small text with its top left at (box.left, box.top): a meld's order
    Path,      // a right path's edge from (box.left, box.top) to (box.right, box.bottom),
               // style the path (0 first, 1 second, 2 merged); a lone element when equal
  };
  Kind kind = Kind::RowLabel;
  PixelRect box;
  std::int32_t x2 = 0;
  std::int32_t y2 = 0;
  bool linked = false;
  std::uint8_t style = 0;
  std::string text;
  std::string label;
  // The legend's entry that explains the figure.
  LegendEntry entry = LegendEntry::UniteRows;
};

// One frame of an operation placed on its stage: the layout in the stage's coordinates (the
// layout painter paints it as it paints any layout), and for each element, at the same index
// as layout.elements, who it is across the operation's frames and the fill it has at rest.
struct StageFrame {
  TreeLayout layout;
  // The same element keeps its id through the operation: a node kind's node by the model's
  // name, an array kind's key by where the steps moved it.
  std::vector<std::uint64_t> ids;
  std::vector<Colour> fills;
  // The working structures drawn with the frame: paths first (under the elements), then the
  // rest; empty when the stage draws none.
  std::vector<StageFigure> figures;

  bool empty() const { return layout.empty(); }
};

}  // namespace heapdemo
