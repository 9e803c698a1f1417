#pragma once

#include <cstdint>
#include <vector>

#include "picture/canvas.h"
#include "picture/tree_layout.h"

namespace heapdemo {

// One frame of an operation placed on its stage: the layout in the stage's coordinates (the
// layout painter paints it as it paints any layout), and for each element, at the same index
// as layout.elements, who it is across the operation's frames and the fill it has at rest.
struct StageFrame {
  TreeLayout layout;
  // The same element keeps its id through the operation: a node kind's node by the model's
  // name, an array kind's key by where the steps moved it.
  std::vector<std::uint64_t> ids;
  std::vector<Colour> fills;

  bool empty() const { return layout.empty(); }
};

}  // namespace heapdemo
