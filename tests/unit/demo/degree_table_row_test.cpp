// The degree table's entries in the order of the picture shown: by the walk for a frame laid
// out alone, by the x of each root's tree for a picture placed otherwise (a stage's slots).
#include "demo/degree_table_row.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_trace.h"

namespace heapdemo {
namespace {

std::vector<std::uint32_t> degrees(const std::vector<DegreeTableEntry>& row) {
  std::vector<std::uint32_t> out;
  for (const DegreeTableEntry& e : row) out.push_back(e.degree);
  return out;
}

TEST(DegreeTableRow, FollowsThePictureShown) {
  HeapDemo demo;
  const auto tab = static_cast<std::int32_t>(HeapKind::Fibonacci);
  demo.selectKind(tab);
  demo.addKeys({9, 4, 7, 1, 8, 2, 6, 3, 5, 10, 11});
  demo.deleteMinKey();
  OperationTrace trace(*demo.selectedHeap(), HeapKind::Fibonacci, *demo.lastOperation(tab));
  std::size_t reversed = 0;
  for (std::size_t i = 0; i < trace.frameCount(); ++i) {
    trace.show(i);
    const std::vector<DegreeTableEntry> walked = degreeTableRow(trace);
    if (walked.empty()) continue;
    TreeLayout layout = layoutHeap(trace.structure(), HeapKind::Fibonacci);
    // Laid out alone, the picture draws the trees in walk order.
    EXPECT_EQ(degrees(degreeTableRow(trace, layout)), degrees(walked)) << "frame " << i;
    // Drawn mirrored, the entries naming roots drawn come right to left as the walk had them,
    // left to right as drawn; those naming no root drawn stay last, by degree.
    for (PlacedElement& e : layout.elements) e.x = -e.x;
    const auto topX = [&layout](NodeRef node) -> std::optional<std::int32_t> {
      for (std::uint32_t k = 0; k < layout.elements.size(); ++k) {
        if (layout.elements[k].node != node) continue;
        std::uint32_t top = k;
        while (layout.elements[top].parent != PlacedElement::kNone)
          top = layout.elements[top].parent;
        return layout.elements[top].x;
      }
      return std::nullopt;
    };
    const std::vector<DegreeTableEntry> mirrored = degreeTableRow(trace, layout);
    ASSERT_EQ(mirrored.size(), walked.size());
    std::optional<std::int32_t> last;
    bool restSeen = false;
    std::vector<std::uint32_t> restWalked;
    std::vector<std::uint32_t> restMirrored;
    for (const DegreeTableEntry& e : walked)
      if (e.root == 0 || !topX(e.root)) restWalked.push_back(e.degree);
    for (const DegreeTableEntry& e : mirrored) {
      const auto x = e.root != 0 ? topX(e.root) : std::nullopt;
      if (!x) {
        restSeen = true;
        restMirrored.push_back(e.degree);
        continue;
      }
      EXPECT_FALSE(restSeen) << "frame " << i << ": a root drawn after one drawn nowhere";
      if (last) {
        EXPECT_LE(*last, *x) << "frame " << i;
      }
      if (last && *last < *x) ++reversed;
      last = x;
    }
    EXPECT_EQ(restMirrored, restWalked) << "frame " << i;
  }
  EXPECT_GT(reversed, 0u);
}

}  // namespace
}  // namespace heapdemo
