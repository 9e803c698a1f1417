/*
 * Turns drawing calls into SVG text on a device. The constructor writes the header, an outer group
 * and the background, drawing calls append elements, and finish() writes the closing tags. Lines,
 * ellipses, texts and rectangles go through useGroup(), which starts a new group when the pen or
 * brush colour differs from that of the open one. All output collects in a buffer that put()
 * writes out in large blocks. finish() has to come last, as it also writes what the buffer still
 * holds and tells whether any write failed.
 */
#include "render/svg_canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>

#include "render/painter_canvas.h"

namespace heapdemo {

namespace {

constexpr Colour kBlack = 0x000000;
constexpr std::size_t kBufferBytes = 64 * 1024;

// The picture's font measured on an image of the picture's resolution, as it was when the
// picture was sized.
QFontMetrics metricsAt(const QFont& font, int dpi) {
  QImage image(1, 1, QImage::Format_RGB32);
  // The image counts dots per metre and an inch is 0.0254 m, so 96 dpi becomes 3780.
  image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
  return QFontMetrics(font, &image);
}

// Replaces markup characters and double quotes with entities, so the result fits both between tags
// and inside a double-quoted attribute such as font-family.
std::string escaped(const QString& text) {
  return text.toHtmlEscaped().toStdString();
}

}  // namespace

SvgCanvas::SvgCanvas(QIODevice& device, QSize size, int dpi, const QString& title,
                     const QString& description, Colour background)
    : device(device),
      fontText(fontAttributes(PainterCanvas::pictureFont(), dpi)),
      extents(metricsAt(PainterCanvas::pictureFont(), dpi)),
      ascent(metricsAt(PainterCanvas::pictureFont(), dpi).ascent()),
      objects{{1, true, kBlack}, {2, false, kWhite}},
      pen(kBlack),
      brush(kWhite) {
  // put() appends a piece before it checks the size, so the spare 1024 bytes let a short piece
  // pass the limit without a reallocation.
  buffer.reserve(kBufferBytes + 1024);
  // Six digits as Qt writes them, and whole millimetres where six would take an exponent.
  const auto millimetres = [dpi](int pixels) {
    // An inch has 25.4 mm: 960 pixels at 96 dpi give 254 mm.
    const double mm = pixels * 25.4 / dpi;
    return (mm < 1e5 ? QString::number(mm) : QString::number(mm, 'f', 0)).toStdString();
  };
  put("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"");
  put(millimetres(size.width()) + "mm\" height=\"" + millimetres(size.height()) + "mm\"\n");
  // The viewBox is in pixels while width and height are in millimetres, so drawing calls can write
  // their pixel coordinates unchanged.
  put(" viewBox=\"0 0 " + std::to_string(size.width()) + " " + std::to_string(size.height()) +
      "\"\n");
  put(" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"  "
      "version=\"1.2\" baseProfile=\"tiny\">\n");
  put("<title>" + escaped(title) + "</title>\n<desc>" + escaped(description) + "</desc>\n");
  put("<defs>\n</defs>\n");
  // This group stays open around the whole picture until finish() closes it.
  put("<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" fill-rule=\"evenodd\" "
      "stroke-linecap=\"square\" stroke-linejoin=\"bevel\" >\n");
  // The background, in the application's font as a painter starts.
  put("\n<g fill=\"" + colourText(background) +
      "\" fill-opacity=\"1\" stroke=\"none\" transform=\"matrix(1,0,0,1,0,0)\"\n" +
      fontAttributes(QGuiApplication::font(), dpi) + " \n>\n");
  put("<rect x=\"0\" y=\"0\" width=\"" + std::to_string(size.width()) + "\" height=\"" +
      std::to_string(size.height()) + "\"/>\n</g>\n");
}

// The open drawing group has to close before the outer one, and the flush comes before the result
// is read because that last write can fail too.
bool SvgCanvas::finish() {
  if (groupOpen) put("</g>\n");
  groupOpen = false;
  put("</g>\n</svg>\n");
  flushBuffer();
  return !failed;
}

Canvas::Object SvgCanvas::createPen(Colour colour) {
  return add(true, colour);
}

Canvas::Object SvgCanvas::createBrush(Colour colour) {
  return add(false, colour);
}

// The entry's kind decides whether the pen or the brush is replaced. The previous object is
// returned so that the caller can select it again; an unknown number changes nothing and gives 0.
Canvas::Object SvgCanvas::select(Object object) {
  for (const Entry& entry : objects) {
    if (entry.object != object) continue;
    Object& current = entry.isPen ? currentPen : currentBrush;
    const Object previous = current;
    current = object;
    return previous;
  }
  return 0;
}

void SvgCanvas::deleteObject(Object object) {
  // The two initial objects and whatever is selected stay in the list, so a selected object must
  // be replaced by another before it can be deleted.
  if (object == 1 || object == 2 || object == currentPen || object == currentBrush) return;
  std::erase_if(objects, [object](const Entry& entry) { return entry.object == object; });
}

void SvgCanvas::moveTo(std::int32_t x, std::int32_t y) {
  currentX = x;
  currentY = y;
}

void SvgCanvas::lineTo(std::int32_t x, std::int32_t y) {
  if (x != currentX || y != currentY) {
    // Only the pen is looked up, so selecting another brush does not start a new group for lines.
    pen = colourOf(currentPen);
    useGroup();
    put("<polyline fill=\"none\" vector-effect=\"none\" points=\"" + std::to_string(currentX) +
        "," + std::to_string(currentY) + " " + std::to_string(x) + "," + std::to_string(y) +
        " \" />\n");
  }
  moveTo(x, y);
}

void SvgCanvas::ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
  if (right <= left || bottom <= top) return;
  pen = colourOf(currentPen);
  brush = colourOf(currentBrush);
  useGroup();
  // The painter's ellipse in a rectangle one pixel narrower and lower, as on the screen.
  const double rx = (right - left - 1) / 2.0;
  const double ry = (bottom - top - 1) / 2.0;
  // An even width gives half pixels: left 10 and right 20 make rx 4.5 and cx 14.5, while right 21
  // makes 5 and 15.
  put("<ellipse cx=\"" + number(left + rx) + "\" cy=\"" + number(top + ry) + "\" rx=\"" +
      number(rx) + "\" ry=\"" + number(ry) + "\"/>\n");
}

TextExtent SvgCanvas::measure(std::string_view text) {
  return extents.extent(text);
}

// Here y is the top of the text, but SVG places text by its baseline, so the ascent is added: y 20
// with an ascent of 12 is written as 32.
void SvgCanvas::write(std::int32_t x, std::int32_t y, std::string_view text) {
  pen = kBlack;
  useGroup();
  put("<text fill=\"#000000\" fill-opacity=\"1\" stroke=\"none\" xml:space=\"preserve\" x=\"" +
      std::to_string(x) + "\" y=\"" + std::to_string(y + ascent) + "\" " + fontText + " \n >" +
      escaped(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) + "</text>\n");
}

void SvgCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom, Colour colour) {
  if (right <= left || bottom <= top) return;
  // The rectangle carries its own fill and no stroke, so the colours of the group around it do not
  // matter.
  useGroup();
  put("<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
      std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) + "\" fill=\"" +
      colourText(colour) + "\" stroke=\"none\"/>\n");
}

// Keeps at most one drawing group open. Callers set pen and brush first, since these are compared
// with the colours the open group was written with.
void SvgCanvas::useGroup() {
  if (groupOpen && groupPen == pen && groupBrush == brush) return;
  if (groupOpen) put("</g>\n");
  put("\n<g fill=\"" + colourText(brush) + "\" fill-opacity=\"1\" stroke=\"" + colourText(pen) +
      "\" stroke-opacity=\"1\" stroke-width=\"1\" stroke-linecap=\"butt\" "
      "stroke-linejoin=\"bevel\" transform=\"matrix(1,0,0,1,0,0)\"\n" +
      fontText + " \n>\n");
  groupOpen = true;
  groupPen = pen;
  groupBrush = brush;
}

void SvgCanvas::put(std::string_view text) {
  buffer.append(text);
  if (buffer.size() >= kBufferBytes) flushBuffer();
}

void SvgCanvas::flushBuffer() {
  if (buffer.empty()) return;
  const auto size = static_cast<qint64>(buffer.size());
  // A short write counts as a failure. After one nothing more is written, yet the buffer is still
  // cleared so that it cannot keep growing.
  if (!failed && device.write(buffer.data(), size) != size) failed = true;
  buffer.clear();
}

// Whole and half pixels, written in full however large.
std::string SvgCanvas::number(double value) {
  if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The lowest byte is written first, as red: 0x336699 becomes #996633. Seven characters and the
// terminator fill the array exactly.
std::string SvgCanvas::colourText(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFFu, (colour >> 8) & 0xFFu,
                (colour >> 16) & 0xFFu);
  return text;
}

std::string SvgCanvas::fontAttributes(const QFont& font, int dpi) {
  // A point is 1/72 inch, so 12 points at 96 dpi are 16 pixels. A font sized in pixels has no
  // positive point size, and its pixel size is used as it is.
  const double size = font.pointSizeF() > 0 ? font.pointSizeF() * dpi / 72.0 : font.pixelSize();
  const char* style = font.style() == QFont::StyleItalic    ? "italic"
                      : font.style() == QFont::StyleOblique ? "oblique"
                                                            : "normal";
  return "font-family=\"" + escaped(font.family()) + "\" font-size=\"" +
         QString::number(size).toStdString() + "\" font-weight=\"" +
         std::to_string(static_cast<int>(font.weight())) + "\" font-style=\"" + style + "\"";
}

Canvas::Object SvgCanvas::add(bool isPen, Colour colour) {
  const Object object = nextObject++;
  objects.push_back({object, isPen, colour});
  return object;
}

// A number not in the list gives black.
Colour SvgCanvas::colourOf(Object object) const {
  for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    if (it->object == object) return it->colour;
  return kBlack;
}

}  // namespace heapdemo
