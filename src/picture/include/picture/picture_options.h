#pragma once

#include "heaps/priority_heap.h"

namespace heapdemo {

// What a picture shows beyond the default one: the window's options. Each applies only to
// the kinds it means something for, so one set serves every tab.
struct PictureOptions {
  // The textbook layout (TreeLayout's LayoutOptions::textbook).
  bool textbook = false;
  // The array positions beside the elements of the array kinds.
  bool positions = false;
  // The ranks beside the elements of the kinds that keep them (the leftist heap).
  bool ranks = false;
  // The element in the selection ring on the kinds that change a selected element; 0 none.
  NodeRef selected = 0;
  friend bool operator==(const PictureOptions&, const PictureOptions&) = default;
};

}  // namespace heapdemo
