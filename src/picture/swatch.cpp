#include "picture/swatch.h"

#include "picture/layout_painter.h"

namespace heapdemo {

std::string_view cueLabel(Colour fill) {
  // ASCII, so that every font of every surface (the window, PDF, SVG) has the glyph; each
  // chosen to hint at its meaning where it can.
  switch (fill) {
    case kComparedFill:
      return "?";
    case kChosenFill:
      return "*";
    case kMovedFill:
      return ">";
    case kHoleFill:
      return "o";
    case kNewFill:
      return "+";
    case kLinkedFill:
      return "&";
    case kCarryFill:
      return "^";
    case kCutFill:
      return "x";
    case kWhite:
      return "=";
    case kMarkedFill:
      return "#";
    default:
      return {};
  }
}

}  // namespace heapdemo
