/*
 * Puts a tab bar along the widget's top edge and draws the style's tab frame below it. Resizes and
 * layout requests place the bar anew, and painting fits the frame to the bar's geometry at that
 * moment.
 */
#include "ui/tab_control.h"

#include <QEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace heapdemo {

TabControl::TabControl(QWidget* parent) : QWidget(parent), tabs(new QTabBar(this)) {
  tabs->setObjectName("tabBar");
  tabs->setFocusPolicy(Qt::NoFocus);
  tabs->setDrawBase(false);
  tabs->setExpanding(false);
  tabs->setUsesScrollButtons(true);
  setFocusPolicy(Qt::NoFocus);
}

bool TabControl::event(QEvent* event) {
  // Tabs added or renamed ask their parent for a new layout.
  if (event->type() == QEvent::LayoutRequest) placeTabBar();
  return QWidget::event(event);
}

void TabControl::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionTabWidgetFrame option;
  option.initFrom(this);
  option.shape = tabs->shape();
  option.tabBarSize = tabs->size();
  option.tabBarRect = tabs->geometry();
  // tabRect answers in the bar's own coordinates, while the option wants the widget's.
  option.selectedTabRect = tabs->tabRect(tabs->currentIndex()).translated(tabs->pos());
  const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
  // The frame begins overlap pixels above the bar's lower edge so that the two join: a bar 30 high
  // with an overlap of 2 puts its top at 28.
  option.rect = rect().adjusted(0, tabs->height() - overlap, 0, 0);
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void TabControl::resizeEvent(QResizeEvent* /*event*/) {
  placeTabBar();
}

void TabControl::placeTabBar() {
  tabs->setGeometry(0, 0, width(), tabs->sizeHint().height());
}

}  // namespace heapdemo
