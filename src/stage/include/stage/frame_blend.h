#pragma once

#include "picture/canvas.h"
#include "stage/stage_frame.h"

namespace heapdemo {

// The layout's rows and tops sorted left to right again and its bounds made again, after its
// elements have been moved (the hit test and the painting of a part rely on them). O(n log n).
void settleLayout(TreeLayout& layout);

// The colour a share t in [0, 1] of the way from a to b, channel by channel, rounded. O(1).
Colour blendColour(Colour a, Colour b, double t);

// The picture a share t in [0, 1] of the way from frame from to frame to, two frames of one
// stage: to's elements and lines, each element that from holds too (by id) at the point t of
// the way from its place there to its place in to, its fill blended likewise; an element new
// in to stands at its place, its fill blended from silver; one that to no longer holds is
// gone. t = 0 puts every kept element where from has it, t = 1 gives to itself. The rows
// and bounds are made again for the new places. Pure; O(n log n) for the rows.
StageFrame blendFrames(const StageFrame& from, const StageFrame& to, double t);

}  // namespace heapdemo
