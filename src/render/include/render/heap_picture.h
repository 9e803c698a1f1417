#pragma once

#include <QPainter>
#include <QSize>

#include "heaps/priority_heap.h"
#include "picture/tree_layout.h"

namespace heapdemo {

// The heap's picture as the window and the picture files show it: the area of size filled
// silver, then the layout painted over it unshifted and unscaled, elements holding
// lastResult white. The painter's transform and clip apply. O(n + pixels).
void paintHeapPicture(QPainter& painter, QSize size, const TreeLayout& layout, Key lastResult);

// The size a picture file needs for the layout: just large enough for all of it, text
// measured as an image of the default resolution measures it, and never smaller than
// 120 x 75. O(n).
QSize heapPictureSize(const TreeLayout& layout);

}  // namespace heapdemo
