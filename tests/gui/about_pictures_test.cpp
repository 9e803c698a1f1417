// The compiled-in pictures: sizes, formats and the places of the strip that the window uses;
// the scalable icon and the larger sizes the build renders from it.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "gui_test_main.h"
#include "picture_names.h"

namespace pictures = heapdemo::pictures;

class AboutPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void sizeAndColourDepth_data();
  void sizeAndColourDepth();
  void stripCellsInUseAreDrawnOthersWhite();
  void iconsHaveTransparentCorners();
  void scalableIconDrawsThe32PixelIcon();
  void largerIconsAreRenderedFromTheScalableOne_data();
  void largerIconsAreRenderedFromTheScalableOne();
};

namespace {

// Colour type of a PNG file: 2 is RGB (24-bit at 8 bits a channel), 6 is RGB with alpha.
int pngColourType(const QByteArray& file) {
  return file.size() > 25 ? file.at(25) : -1;
}

bool cellIsWhite(const QImage& strip, int cell) {
  for (int y = 0; y < strip.height(); ++y)
    for (int x = cell * pictures::kStripImageWidth; x < (cell + 1) * pictures::kStripImageWidth;
         ++x)
      if (strip.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

}  // namespace

void AboutPicturesTest::sizeAndColourDepth_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("colourType");
  QTest::newRow("icon 32") << pictures::kAppIcon32 << QSize(32, 32) << 6;
  QTest::newRow("icon 16") << pictures::kAppIcon16 << QSize(16, 16) << 6;
  QTest::newRow("image strip") << pictures::kImageStrip << QSize(362, 20) << 2;
  QTest::newRow("penguin") << pictures::kPenguin << QSize(90, 76) << 2;
}

void AboutPicturesTest::sizeAndColourDepth() {
  QFETCH(QString, path);
  QFETCH(QSize, size);
  QFETCH(int, colourType);
  QFile file(path);
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
  const QByteArray bytes = file.readAll();
  QCOMPARE(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n"));
  QCOMPARE(pngColourType(bytes), colourType);
  QCOMPARE(int(bytes.at(24)), 8);  // bits a channel
  QCOMPARE(QImage::fromData(bytes).size(), size);
}

void AboutPicturesTest::stripCellsInUseAreDrawnOthersWhite() {
  const QImage strip(pictures::kImageStrip);
  QCOMPARE(strip.width(), pictures::kStripImageCount * pictures::kStripImageWidth + 2);
  // The tabs' images: the course's four kinds, then the four beyond them.
  const QList<int> used = {pictures::kStatusTreeImage, 5, 6, 7, 8, 9, 10, 11, 12};
  for (int cell = 0; cell < pictures::kStripImageCount; ++cell)
    QVERIFY2(cellIsWhite(strip, cell) != used.contains(cell), qPrintable(QString::number(cell)));
  for (int y = 0; y < strip.height(); ++y) {
    QCOMPARE(strip.pixel(360, y), qRgb(255, 255, 255));
    QCOMPARE(strip.pixel(361, y), qRgb(255, 255, 255));
  }
  // Colours that tell the tab images apart: blue digits, red D, black C, green F.
  auto has = [&](int cell, auto test) {
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        if (test(QColor(strip.pixel(cell * 20 + x, y)))) return true;
    return false;
  };
  QVERIFY(has(5, [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }));
  QVERIFY(has(6, [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }));
  QVERIFY(has(7, [](QColor c) { return c.lightness() < 20; }));
  QVERIFY(has(8, [](QColor c) { return c.green() > 120 && c.red() < 60 && c.blue() < 60; }));
  QVERIFY(has(2, [](QColor c) { return c.green() > 120 && c.red() < 100 && c.blue() < 100; }));
}

void AboutPicturesTest::iconsHaveTransparentCorners() {
  for (const char* path : {pictures::kAppIcon32, pictures::kAppIcon16}) {
    const QImage icon(path);
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(icon.width() - 1, 0)), 0);
  }
}

namespace {

QImage renderSvg(const QString& file, int size) {
  QSvgRenderer renderer(file);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, size, size));
  return image.convertToFormat(QImage::Format_ARGB32);
}

// How far apart two pixels are: the largest difference of a channel, colours weighted by
// alpha, so that any colour of a transparent pixel counts as the same.
int distance(QRgb a, QRgb b) {
  const auto channel = [](QRgb p, int c) { return c * qAlpha(p) / 255; };
  return std::max({std::abs(qAlpha(a) - qAlpha(b)),
                   std::abs(channel(a, qRed(a)) - channel(b, qRed(b))),
                   std::abs(channel(a, qGreen(a)) - channel(b, qGreen(b))),
                   std::abs(channel(a, qBlue(a)) - channel(b, qBlue(b)))});
}

}  // namespace

// The same cubes and letters at the same places: rendered at 32 pixels, the SVG gives the
// pixel art back but for the anti-aliased edges of the outlines.
void AboutPicturesTest::scalableIconDrawsThe32PixelIcon() {
  const QImage drawn(pictures::kAppIcon32);
  const QImage rendered = renderSvg(QStringLiteral(HEAPDEMO_ICON_SVG), 32);
  QVERIFY(!rendered.isNull());
  int same = 0;
  int far = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int d = distance(drawn.pixel(x, y), rendered.pixel(x, y));
      if (d <= 16) ++same;
      if (d > 128) ++far;
    }
  }
  QVERIFY2(same >= 32 * 32 * 98 / 100, qPrintable(QString::number(same)));
  QVERIFY2(far <= 4, qPrintable(QString::number(far)));
}

void AboutPicturesTest::largerIconsAreRenderedFromTheScalableOne_data() {
  QTest::addColumn<int>("size");
  for (int size : {48, 64, 128, 256}) QTest::newRow(qPrintable(QString::number(size))) << size;
}

void AboutPicturesTest::largerIconsAreRenderedFromTheScalableOne() {
  QFETCH(int, size);
  const QString path = QStringLiteral(HEAPDEMO_ICON_DIR "/%1/heapdemo.png").arg(size);
  QFile file(path);
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
  const QByteArray bytes = file.readAll();
  QCOMPARE(pngColourType(bytes), 6);
  const QImage icon = QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(icon.size(), QSize(size, size));
  QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
  const QImage rendered = renderSvg(QStringLiteral(HEAPDEMO_ICON_SVG), size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      QVERIFY2(distance(icon.pixel(x, y), rendered.pixel(x, y)) <= 1,
               qPrintable(QString("%1,%2").arg(x).arg(y)));
}

HEAPDEMO_GUI_TEST_MAIN(AboutPicturesTest)
#include "about_pictures_test.moc"
