#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace heapdemo {

// A row of labelled cells: the key array of an array heap (positions above, keys inside) or
// the degree table of the Fibonacci heap. Marked cells are filled; when the cells do not
// fit, the row shows those around the first marked one and an ellipsis at either cut end.
// It only paints.
class CellStrip : public QWidget {
  Q_OBJECT

 public:
  struct Cell {
    QString label;
    QString value;
    QColor fill;  // invalid: unmarked
  };

  explicit CellStrip(QWidget* parent = nullptr);

  void setCells(QString title, std::vector<Cell> cells);
  const std::vector<Cell>& cells() const { return cells_; }
  // The cells painted last, as indices into cells().
  std::size_t firstShown() const { return first; }
  std::size_t shownCount() const { return count; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title;
  std::vector<Cell> cells_;
  std::size_t first = 0;
  std::size_t count = 0;
};

}  // namespace heapdemo
