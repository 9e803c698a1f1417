// Draws the program's pictures and writes them as PNG files into the folder given as the only
// argument (res/ of the source tree): icons/app32.png, icons/app16.png, images/strip129.png and
// images/penguin131.png. The PNGs are committed; run the `pictures` target after changing this.
//
// The small pictures are pixel art from character maps, so they stay crisp at 16 and 20 pixels
// and do not depend on the fonts of the machine that draws them.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using Glyph = std::vector<std::string>;
using Palette = std::map<char, QColor>;

// Paints every character of the map that the palette knows; other characters leave the pixel.
void paintMap(QImage& image, int left, int top, const Glyph& map, const Palette& palette) {
  for (int y = 0; y < static_cast<int>(map.size()); ++y) {
    for (int x = 0; x < static_cast<int>(map[y].size()); ++x) {
      const auto colour = palette.find(map[y][x]);
      if (colour != palette.end()) image.setPixelColor(left + x, top + y, colour->second);
    }
  }
}

// A one-colour glyph: 'X' marks its pixels.
void paintGlyph(QImage& image, int left, int top, const Glyph& glyph, QColor colour) {
  paintMap(image, left, top, glyph, {{'X', colour}});
}

// The glyph with every stroke one pixel wider to the right: a bold face for the cube letters.
void paintBoldGlyph(QImage& image, int left, int top, const Glyph& glyph, QColor colour) {
  paintGlyph(image, left, top, glyph, colour);
  paintGlyph(image, left + 1, top, glyph, colour);
}

// The small leafy tree of the 16 x 16 icon and of the status bar's image.
const Glyph kTree = {
    "................",  //
    "......dddd......",  //
    "....ddLLGGdd....",  //
    "...dLLLGGGGGd...",  //
    "..dLLLGGGGGGGd..",  //
    "..dLLGGGGGGGgd..",  //
    ".dGLGGGGGGGGGgd.",  //
    ".dGGGGGGGGGGGgd.",  //
    ".dGGGGGGGGGGggd.",  //
    "..dGGGGGGGGggd..",  //
    "..ddgGGGGGgggd..",  //
    "....dddTtddd....",  //
    ".......Tt.......",  //
    ".......Tt.......",  //
    "......TTtt......",  //
    "................",  //
};

const Palette kTreeColours = {
    {'d', QColor(0, 96, 0)},    {'G', QColor(0, 160, 0)},   {'g', QColor(0, 128, 0)},
    {'L', QColor(96, 224, 96)}, {'T', QColor(150, 90, 30)}, {'t', QColor(100, 56, 16)},
};

const Glyph kDigitOne = {
    "..X..",  //
    ".XX..",  //
    "X.X..",  //
    "..X..",  //
    "..X..",  //
    "..X..",  //
    "XXXXX",  //
};

const Glyph kDigitZero = {
    ".XXX.",  //
    "X...X",  //
    "X...X",  //
    "X...X",  //
    "X...X",  //
    "X...X",  //
    ".XXX.",  //
};

const Glyph kCapitalD = {
    "XXXXXXX....",  //
    "XXXXXXXXX..",  //
    "XX.....XXX.",  //
    "XX......XX.",  //
    "XX......XXX",  //
    "XX.......XX",  //
    "XX.......XX",  //
    "XX.......XX",  //
    "XX.......XX",  //
    "XX......XXX",  //
    "XX......XX.",  //
    "XX.....XXX.",  //
    "XXXXXXXXX..",  //
    "XXXXXXX....",  //
};

const Glyph kCapitalF = {
    "XXXXXXXXXX",  //
    "XXXXXXXXXX",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XXXXXXXX..",  //
    "XXXXXXXX..",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
};

const Glyph kCapitalP = {
    "XXXXXXXX..",  //
    "XXXXXXXXX.",  //
    "XX.....XXX",  //
    "XX......XX",  //
    "XX......XX",  //
    "XX.....XXX",  //
    "XXXXXXXXX.",  //
    "XXXXXXXX..",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
};

const Glyph kCapitalS = {
    "..XXXXXX..",  //
    ".XXXXXXXX.",  //
    "XXX....XXX",  //
    "XX......XX",  //
    "XXX.......",  //
    ".XXXXX....",  //
    "..XXXXXX..",  //
    "......XXX.",  //
    ".......XXX",  //
    "XX......XX",  //
    "XXX....XXX",  //
    ".XXXXXXXX.",  //
    "..XXXXXX..",  //
    "..........",  //
};

const Glyph kCapitalL = {
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XX........",  //
    "XXXXXXXXXX",  //
    "XXXXXXXXXX",  //
};

// A small star: the textbook Fibonacci heap's marks.
const Glyph kStar = {
    "..X..",  //
    "X.X.X",  //
    ".XXX.",  //
    "X.X.X",  //
    "..X..",  //
};

const Glyph kCapitalC = {
    "..XXXXX..",  //
    ".XXXXXXX.",  //
    "XXX...XXX",  //
    "XX.....XX",  //
    "XX.......",  //
    "XX.......",  //
    "XX.......",  //
    "XX.......",  //
    "XX.....XX",  //
    "XXX...XXX",  //
    ".XXXXXXX.",  //
    "..XXXXX..",  //
};

const Glyph kSmallN = {
    "X.XX.",  //
    "XX..X",  //
    "X...X",  //
    "X...X",  //
    "X...X",  //
};

const Glyph kSmallM = {
    "XX.X.",  //
    "X.X.X",  //
    "X.X.X",  //
    "X.X.X",  //
    "X.X.X",  //
};

// Letters of the three toy cubes.
const Glyph kLetterA = {
    "..X..",  //
    ".X.X.",  //
    "X...X",  //
    "X...X",  //
    "XXXXX",  //
    "X...X",  //
    "X...X",  //
};

const Glyph kLetterBe = {
    "XXXXX",  //
    "X....",  //
    "X....",  //
    "XXXX.",  //
    "X...X",  //
    "X...X",  //
    "XXXX.",  //
};

const Glyph kLetterVe = {
    "XXXX.",  //
    "X...X",  //
    "X...X",  //
    "XXXX.",  //
    "X...X",  //
    "X...X",  //
    "XXXX.",  //
};

struct CubeColours {
  QColor front;
  QColor top;
  QColor side;
  QColor letter;
};

// A cube in oblique view: front square of side `size` at (left, top), receding `depth` pixels
// up and to the right, outlined in black.
void paintCube(QPainter& painter, int left, int top, int size, int depth, const CubeColours& c) {
  const QPolygon front({QPoint(left, top), QPoint(left + size, top),
                        QPoint(left + size, top + size), QPoint(left, top + size)});
  const QPolygon upper({QPoint(left, top), QPoint(left + depth, top - depth),
                        QPoint(left + size + depth, top - depth), QPoint(left + size, top)});
  const QPolygon side({QPoint(left + size, top), QPoint(left + size + depth, top - depth),
                       QPoint(left + size + depth, top + size - depth),
                       QPoint(left + size, top + size)});
  painter.setPen(Qt::black);
  painter.setBrush(c.front);
  painter.drawPolygon(front);
  painter.setBrush(c.top);
  painter.drawPolygon(upper);
  painter.setBrush(c.side);
  painter.drawPolygon(side);
}

QImage drawCubesIcon() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const int size = 12;
  const int depth = 5;
  const CubeColours red{QColor(220, 40, 40), QColor(255, 120, 120), QColor(150, 20, 20),
                        QColor(255, 255, 255)};
  const CubeColours blue{QColor(40, 80, 220), QColor(120, 150, 255), QColor(20, 40, 150),
                         QColor(255, 255, 0)};
  const CubeColours yellow{QColor(240, 200, 0), QColor(255, 240, 120), QColor(170, 130, 0),
                           QColor(0, 0, 160)};
  {
    QPainter painter(&image);
    paintCube(painter, 1, 18, size, depth, red);
    paintCube(painter, 14, 18, size, depth, blue);
    paintCube(painter, 7, 6, size, depth, yellow);
  }
  paintBoldGlyph(image, 4, 21, kLetterA, red.letter);
  paintBoldGlyph(image, 17, 21, kLetterBe, blue.letter);
  paintBoldGlyph(image, 10, 9, kLetterVe, yellow.letter);
  return image;
}

QImage drawTreeIcon() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  paintMap(image, 0, 0, kTree, kTreeColours);
  return image;
}

// 18 images of 20 x 20 and two spare columns; white stands for transparent. Images 9 to 12
// are the tabs of the kinds beyond the course's.
QImage drawStrip() {
  const int cell = 20;
  QImage image(362, cell, QImage::Format_RGB888);
  image.fill(Qt::white);
  paintMap(image, 2 * cell + 2, 2, kTree, kTreeColours);

  const QColor blue(0, 0, 255);
  const int binary = 5 * cell;
  paintGlyph(image, binary + 4, 2, kDigitOne, blue);
  paintGlyph(image, binary + 10, 2, kDigitZero, blue);
  paintGlyph(image, binary + 4, 11, kDigitOne, blue);
  paintGlyph(image, binary + 10, 11, kDigitOne, blue);

  paintGlyph(image, 6 * cell + 4, 3, kCapitalD, QColor(224, 0, 0));

  const int binomial = 7 * cell;
  paintGlyph(image, binomial + 2, 4, kCapitalC, Qt::black);
  paintGlyph(image, binomial + 12, 1, kSmallN, Qt::black);
  paintGlyph(image, binomial + 12, 14, kSmallM, Qt::black);

  paintGlyph(image, 8 * cell + 5, 3, kCapitalF, QColor(0, 160, 0));

  paintGlyph(image, 9 * cell + 3, 3, kCapitalF, QColor(0, 120, 200));
  paintGlyph(image, 9 * cell + 13, 11, kStar, QColor(224, 96, 0));
  paintGlyph(image, 10 * cell + 5, 3, kCapitalP, QColor(160, 0, 160));
  paintGlyph(image, 11 * cell + 5, 3, kCapitalS, QColor(200, 120, 0));
  paintGlyph(image, 12 * cell + 5, 3, kCapitalL, QColor(0, 128, 128));
  return image;
}

// A cartoon penguin in sunglasses standing on grey ground, 24-bit colour.
QImage drawPenguin() {
  QImage image(90, 76, QImage::Format_RGB888);
  image.fill(QColor(192, 192, 192));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  // Ground and shadow.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(160, 160, 160));
  painter.drawRect(QRectF(0, 62, 90, 14));
  painter.setBrush(QColor(128, 128, 128));
  painter.drawEllipse(QRectF(22, 64, 46, 8));

  const QColor black(24, 24, 32);
  const QColor orange(250, 150, 20);
  const QColor darkOrange(200, 100, 0);

  // Flippers behind the body.
  painter.setBrush(black);
  painter.save();
  painter.translate(24, 40);
  painter.rotate(25);
  painter.drawEllipse(QRectF(-5, -3, 10, 26));
  painter.restore();
  painter.save();
  painter.translate(66, 40);
  painter.rotate(-25);
  painter.drawEllipse(QRectF(-5, -3, 10, 26));
  painter.restore();

  // Body and head.
  painter.drawEllipse(QRectF(24, 20, 42, 46));
  painter.drawEllipse(QRectF(28, 4, 34, 30));

  // Belly and face.
  painter.setBrush(QColor(250, 250, 250));
  painter.drawEllipse(QRectF(31, 30, 28, 34));
  painter.drawEllipse(QRectF(33, 12, 24, 20));

  // Feet.
  painter.setBrush(orange);
  painter.setPen(QPen(darkOrange, 1));
  painter.drawEllipse(QRectF(28, 61, 15, 7));
  painter.drawEllipse(QRectF(47, 61, 15, 7));

  // Beak.
  painter.setBrush(orange);
  painter.drawPolygon(QPolygonF({QPointF(40, 24), QPointF(50, 24), QPointF(45, 31)}));

  // Sunglasses: two dark lenses on a bridge, with a glint each.
  painter.setPen(QPen(QColor(10, 10, 10), 1.5));
  painter.drawLine(QPointF(26, 16), QPointF(33, 17));
  painter.drawLine(QPointF(57, 17), QPointF(64, 16));
  painter.drawLine(QPointF(42, 17), QPointF(48, 17));
  painter.setBrush(QColor(20, 20, 40));
  QPainterPath lenses;
  lenses.addRoundedRect(QRectF(32, 13, 11, 9), 3, 3);
  lenses.addRoundedRect(QRectF(47, 13, 11, 9), 3, 3);
  painter.drawPath(lenses);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(220, 230, 255));
  painter.drawEllipse(QRectF(34, 14.5, 3, 2));
  painter.drawEllipse(QRectF(49, 14.5, 3, 2));
  return image;
}

bool write(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_pictures RES_FOLDER\n");
    return 2;
  }
  const QDir res(QString::fromLocal8Bit(argv[1]));
  if (!res.mkpath("icons") || !res.mkpath("images")) {
    std::fprintf(stderr, "cannot create the picture folders under %s\n", argv[1]);
    return 1;
  }
  const bool written = write(drawCubesIcon(), res.filePath("icons/app32.png")) &&
                       write(drawTreeIcon(), res.filePath("icons/app16.png")) &&
                       write(drawStrip(), res.filePath("images/strip129.png")) &&
                       write(drawPenguin(), res.filePath("images/penguin131.png"));
  return written ? 0 : 1;
}
