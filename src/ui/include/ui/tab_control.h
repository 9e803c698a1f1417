#pragma once

#include <QWidget>

class QTabBar;

namespace heapdemo {

// A tab strip with its pane: the row of tabs along the top and a frame below it, in which
// the window places the controls that belong to the tabs (they are the window's own
// children, lying over the pane). Takes no keyboard focus.
class TabControl : public QWidget {
  Q_OBJECT

 public:
  explicit TabControl(QWidget* parent = nullptr);

  QTabBar* tabBar() const { return tabs; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The row of tabs across the top, as high as its tabs need.
  void placeTabBar();

  QTabBar* tabs;
};

}  // namespace heapdemo
