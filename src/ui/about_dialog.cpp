#include "ui/about_dialog.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QStringList>

#include <algorithm>

#include "picture/dialog_units.h"
#include "picture_names.h"

namespace heapdemo {

namespace {

QRect unitsRect(int x, int y, int width, int height) {
  return QRect(dialogUnitsToPixelsX(x), dialogUnitsToPixelsY(y), dialogUnitsToPixelsX(width),
               dialogUnitsToPixelsY(height));
}

// The layout was made for a font of 11 pixels whose letters average 6 pixels; the fonts at
// hand are often wider, so the text gets the largest size up to that one that shows every
// line whole inside its box.
QFont fittingFont(QFont font, const QString& text, QSize box) {
  const QStringList lines = text.split('\n');
  for (int pixels = 11; pixels > 6; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    const bool fits = metrics.lineSpacing() * lines.size() <= box.height() &&
                      std::all_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
                        return metrics.horizontalAdvance(line) <= box.width();
                      });
    if (fits) break;
  }
  return font;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("aboutDialog");
  setWindowTitle(tr("About..."));
  setModal(true);
  setFixedSize(dialogUnitsToPixelsX(184), dialogUnitsToPixelsY(125));
  const QRect textBox = unitsRect(8, 8, 148, 92);
  setFont(fittingFont(font(), aboutText(), textBox.size()));

  // Template order: the text, then the picture over its right part, then the button.
  auto* text = new QLabel(aboutText(), this);
  text->setObjectName("aboutText");
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setGeometry(textBox);

  auto* picture = new QLabel(this);
  picture->setObjectName("aboutPicture");
  picture->setPixmap(QPixmap(pictures::kPenguin));
  picture->setScaledContents(true);
  picture->setGeometry(unitsRect(124, 44, 60, 47));

  auto* close = new QPushButton(tr("&Close"), this);
  close->setObjectName("1");
  close->setDefault(true);
  close->setGeometry(unitsRect(68, 104, 56, 16));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  close->setFocus();
}

QString AboutDialog::aboutText() {
  return QStringList{
      tr("Course work in \"Theory of Algorithms\""),
      tr("Topic: \"Heaps\", 2001"),
      tr("Lecturer: the course lecturer"),
      QString(),
      tr("Authors:"),
      tr("first author"),
      tr("second author"),
      tr("third author"),
      tr("fourth author"),
      tr("fifth author"),
  }
      .join('\n');
}

}  // namespace heapdemo
