#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

#include "demo/operation_legend.h"

namespace heapdemo {

// The legend of the step-through: each entry of an operation's legend as its swatch
// (painted by LegendSwatch, the code of the picture's elements) and its name, flowing left
// to right and wrapping into rows, a long name over several lines, so that nothing is cut
// at any width. Its height follows its width; it only paints.
class LegendView : public QWidget {
  Q_OBJECT

 public:
  explicit LegendView(QWidget* parent = nullptr);

  // Shows entries, named in the current language. O(entries).
  void setEntries(std::vector<LegendEntry> entries);
  const std::vector<LegendEntry>& entries() const { return entries_; }
  const QStringList& names() const { return names_; }

  // Where each entry's swatch and name stand at the widget's width, in its coordinates.
  struct Item {
    QRect swatch;
    QRect name;
  };
  std::vector<Item> items() const { return arrange(width()); }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The swatches are drawn at this scale of the picture's natural size.
  static constexpr double kSwatchScale = 0.65;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Item> arrange(int width) const;
  QSize swatchSize() const;

  std::vector<LegendEntry> entries_;
  QStringList names_;
};

}  // namespace heapdemo
