// The frames between two frames of a stage: kept elements on the way between their places,
// fills blended, new elements in place, gone ones left out.
#include "stage/frame_blend.h"

#include <gtest/gtest.h>

namespace heapdemo::testing {
namespace {

// A root over one child, or over two, each element named by its id.
StageFrame frameOf(std::vector<std::tuple<std::uint64_t, std::int32_t, std::int32_t, Colour>> all) {
  StageFrame frame;
  TreeLayout& layout = frame.layout;
  const auto n = static_cast<std::uint32_t>(all.size());
  // The last element is the root, the others its children, in drawing order.
  for (std::uint32_t k = 0; k < n; ++k) {
    const auto& [id, x, y, fill] = all[k];
    const bool root = k + 1 == n;
    layout.elements.push_back({static_cast<NodeRef>(id), static_cast<Key>(id), root ? 0u : 1u, k, x,
                               y, root ? PlacedElement::kNone : n - 1, 0, root ? n - 1 : 0});
    if (!root) layout.children.push_back(k);
    frame.ids.push_back(id);
    frame.fills.push_back(fill);
  }
  layout.tops = {n - 1};
  layout.rowStart = {0, 1, n};
  layout.rowElements.push_back(n - 1);
  for (std::uint32_t k = 0; k + 1 < n; ++k) layout.rowElements.push_back(k);
  settleLayout(layout);
  return frame;
}

TEST(BlendColour, ChannelByChannel) {
  EXPECT_EQ(blendColour(0x00000000, 0x00FF8040, 0.0), 0x00000000u);
  EXPECT_EQ(blendColour(0x00000000, 0x00FF8040, 1.0), 0x00FF8040u);
  EXPECT_EQ(blendColour(0x00000000, 0x00FF8040, 0.5), 0x00804020u);
  EXPECT_EQ(blendColour(0x00FF0000, 0x000000FF, 0.5), 0x00800080u);
  EXPECT_EQ(blendColour(0x00102030, 0x00405060, 2.0), 0x00405060u) << "t is clamped";
}

TEST(BlendFrames, KeptElementsTravelNewOnesStandGoneOnesLeave) {
  // 1 at the root over 2 and 3; then 2 is gone, 3 moved up to the root's place and 1 down,
  // and 4 is new.
  const StageFrame from =
      frameOf({{2, 0, 75, kSilver}, {3, 120, 75, 0x00FF0000}, {1, 60, 25, kSilver}});
  const StageFrame to =
      frameOf({{1, 0, 75, 0x000000FF}, {4, 120, 75, 0x0000FF00}, {3, 60, 25, kSilver}});
  struct Case {
    double t;
    std::int32_t x1, y1, x3, y3;
  };
  for (const Case c : {Case{0.0, 60, 25, 120, 75}, Case{0.5, 30, 50, 90, 50},
                       Case{0.25, 45, 38, 105, 63}, Case{1.0, 0, 75, 60, 25}}) {
    const StageFrame mid = blendFrames(from, to, c.t);
    ASSERT_EQ(mid.layout.elements.size(), 3u);
    EXPECT_EQ(mid.ids, to.ids);
    const PlacedElement& one = mid.layout.elements[0];
    const PlacedElement& four = mid.layout.elements[1];
    const PlacedElement& three = mid.layout.elements[2];
    EXPECT_EQ(std::make_pair(one.x, one.y), std::make_pair(c.x1, c.y1)) << "t " << c.t;
    EXPECT_EQ(std::make_pair(three.x, three.y), std::make_pair(c.x3, c.y3)) << "t " << c.t;
    EXPECT_EQ(std::make_pair(four.x, four.y), std::make_pair(120, 75)) << "new: in its place";
    EXPECT_EQ(mid.fills[0], blendColour(kSilver, 0x000000FF, c.t));
    EXPECT_EQ(mid.fills[1], blendColour(kSilver, 0x0000FF00, c.t)) << "new: from silver";
    EXPECT_EQ(mid.fills[2], blendColour(0x00FF0000, kSilver, c.t));
    // The rows stay left to right and the bounds hold every ellipse.
    const auto row = mid.layout.row(1);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_LE(mid.layout.elements[row[0]].x, mid.layout.elements[row[1]].x);
    EXPECT_EQ(mid.layout.bounds.left, std::min({one.x, three.x, four.x}) - TreeLayout::kHalfWidth);
  }
  // t = 1 is the frame to itself.
  const StageFrame end = blendFrames(from, to, 1.0);
  for (std::size_t k = 0; k < end.layout.elements.size(); ++k) {
    EXPECT_EQ(end.layout.elements[k].x, to.layout.elements[k].x);
    EXPECT_EQ(end.layout.elements[k].y, to.layout.elements[k].y);
    EXPECT_EQ(end.fills[k], to.fills[k]);
  }
  EXPECT_EQ(end.layout.bounds, to.layout.bounds);
}

}  // namespace
}  // namespace heapdemo::testing
