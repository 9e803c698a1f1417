#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <vector>

namespace heapdemo {

// Many thin antialiased lines of one colour gathered over an area of a device and laid on it
// as one image. Each line covers the pixels a one-pixel line crosses by how much of it
// crosses them (the longer axis walked a pixel at a time, the shorter split between the two
// nearest pixels), and lines that meet on a pixel cover it as if drawn one over the other:
// what shows of the ground is the product of what each leaves. So a million lines far below
// a pixel cost one pass of arithmetic each and one image, not a million painter calls.
class LineCoverage {
 public:
  // Gathers over area, in the painter's logical pixels, at ratio device pixels to one.
  LineCoverage(const QRect& area, double ratio);

  // A line from (x0, y0) to (x1, y1), in logical pixels, drawn times over; the parts outside
  // the area are left out. O(its length in device pixels + 1).
  void add(double x0, double y0, double x1, double y1, double times = 1);
  // Lays the covered pixels over the painter in colour (the painter's transform apart from
  // any scale of its own must be the identity on the area's pixels). O(area's pixels).
  void paintOver(QPainter& painter, const QColor& colour) const;

 private:
  // Device pixel (x, y) of the area covered by amount (of 1), times over.
  void cover(int x, int y, double amount, double times);

  QRect area;
  double ratio;
  int width;
  int height;
  // What shows of the ground at each device pixel, row by row: 1 where no line reaches.
  std::vector<float> ground;
};

}  // namespace heapdemo
