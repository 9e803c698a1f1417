/*
 * Makes the picture between two frames by starting from a copy of the later one and pulling its
 * elements and fills back towards the earlier one. Elements are paired by id, not index, and once
 * they have moved, settleLayout restores the order and bounds that depend on their places.
 */
#include "stage/frame_blend.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace heapdemo {

namespace {

std::int32_t between(std::int32_t a, std::int32_t b, double t) {
  // The difference is taken in double, so that far apart values can't overflow; halves round away
  // from zero, so 0 to 255 at 0.5 gives 128.
  return static_cast<std::int32_t>(std::lround(a + (double(b) - a) * t));
}

}  // namespace

void settleLayout(TreeLayout& layout) {
  const auto byX = [&layout](std::uint32_t a, std::uint32_t b) {
    return layout.elements[a].x < layout.elements[b].x;
  };
  // Only the index lists are sorted; the elements stay put, so ids and fills still match them by
  // index.
  for (std::size_t d = 0; d < layout.depthCount(); ++d)
    std::stable_sort(layout.rowElements.begin() + layout.rowStart[d],
                     layout.rowElements.begin() + layout.rowStart[d + 1], byX);
  std::stable_sort(layout.tops.begin(), layout.tops.end(), byX);
  layout.found.reset();
  // Without elements the inverted start box below would be left as the bounds.
  if (layout.elements.empty()) {
    layout.bounds = {};
    return;
  }
  PixelRect box{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
                std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
  for (const PlacedElement& e : layout.elements) {
    box.left = std::min(box.left, e.x - TreeLayout::kHalfWidth);
    box.top = std::min(box.top, e.y - TreeLayout::kHalfHeight);
    box.right = std::max(box.right, e.x + TreeLayout::kHalfWidth);
    box.bottom = std::max(box.bottom, e.y + TreeLayout::kHalfHeight);
  }
  layout.bounds = box;
}

Colour blendColour(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  Colour out = 0;
  // Three channels of eight bits; the top byte stays 0.
  for (int shift = 0; shift < 24; shift += 8) {
    const auto ca = static_cast<std::int32_t>((a >> shift) & 0xFF);
    const auto cb = static_cast<std::int32_t>((b >> shift) & 0xFF);
    out |= static_cast<Colour>(between(ca, cb, t)) << shift;
  }
  return out;
}

StageFrame blendFrames(const StageFrame& from, const StageFrame& to, double t) {
  t = std::clamp(t, 0.0, 1.0);
  StageFrame out = to;
  // The working structures change at once, halfway: they are no elements to glide.
  if (t < 0.5) out.figures = from.figures;
  std::unordered_map<std::uint64_t, std::size_t> where;
  where.reserve(from.ids.size());
  for (std::size_t k = 0; k < from.ids.size(); ++k) where.emplace(from.ids[k], k);
  for (std::size_t k = 0; k < out.layout.elements.size(); ++k) {
    PlacedElement& e = out.layout.elements[k];
    const auto it = k < to.ids.size() ? where.find(to.ids[k]) : where.end();
    if (it == where.end()) {
      if (k < out.fills.size()) out.fills[k] = blendColour(kSilver, to.fills[k], t);
      continue;
    }
    // The index found among from's ids is used unchecked on its elements and fills, so these must
    // be as long.
    const PlacedElement& was = from.layout.elements[it->second];
    e.x = between(was.x, e.x, t);
    e.y = between(was.y, e.y, t);
    if (k < out.fills.size()) out.fills[k] = blendColour(from.fills[it->second], to.fills[k], t);
  }
  settleLayout(out.layout);
  return out;
}

}  // namespace heapdemo
