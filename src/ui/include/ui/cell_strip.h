#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QLabel;

namespace heapdemo {

// A row of labelled cells: the key array of an array heap (positions above, keys inside) or
// the degree table of the Fibonacci heap. Marked cells are filled; a cell apart (the binary
// heap's a[0]) stands behind a gap in a dashed frame; an arrow may join two cells (the key
// that moves). The cells wrap into rows; past a few rows the strip scrolls, and each new set
// of cells scrolls its marked cells into view. A note under the rows says what the cells
// apart hold. It only paints.
class CellStrip : public QAbstractScrollArea {
  Q_OBJECT

 public:
  struct Cell {
    Cell(QString label, QString value, QColor fill, bool apart = false, QString toolTip = {})
        : label(std::move(label)),
          value(std::move(value)),
          fill(std::move(fill)),
          apart(apart),
          toolTip(std::move(toolTip)) {}
    QString label;
    QString value;
    QColor fill;  // invalid: unmarked
    bool apart = false;
    QString toolTip;  // empty: none
  };

  explicit CellStrip(QWidget* parent = nullptr);

  // Shows cells under title, an arrow from cell arrow->first to cell arrow->second, and note
  // (empty: none) under them. O(cells).
  void setCells(QString title, std::vector<Cell> cells, QString note = {},
                std::optional<std::pair<std::size_t, std::size_t>> arrow = std::nullopt);
  const std::vector<Cell>& cells() const { return cells_; }
  QString note() const;
  // Where cell i is painted, in the viewport's coordinates as it is scrolled now. O(1).
  QRect cellRect(std::size_t i) const;
  // The rows the cells take at the viewport's width. O(1).
  int rowCount() const { return rows; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  struct Metrics {
    int line;
    int rowHeight;
    int titleWidth;
  };
  Metrics metrics() const;
  // Places every cell for a viewport width: boxes in content coordinates; returns the rows.
  int place(int width, std::vector<QRect>* boxes) const;
  int noteHeight(int width) const;
  // The viewport's height for a width: the rows, at most kMaxRows of them.
  int rowsHeight(int width) const;
  void relayout();
  void scrollToMarks();

  QString title;
  std::vector<Cell> cells_;
  std::optional<std::pair<std::size_t, std::size_t>> arrow_;
  std::vector<QRect> boxes;  // content coordinates
  int rows = 0;
  QLabel* noteLabel = nullptr;
};

}  // namespace heapdemo
