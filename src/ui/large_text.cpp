#include "ui/large_text.h"

#include <algorithm>

namespace heapdemo {

QFont LargeText::enlarged(const QFont& font) {
  QFont large = font;
  if (font.pointSizeF() > 0) {
    large.setPointSizeF(std::max(font.pointSizeF() * kScale, kMinimumPoints));
  } else {
    // A font sized in pixels: the same rule at 96 pixels an inch, 4/3 pixels a point.
    const double minimumPixels = kMinimumPoints * 4.0 / 3.0;
    large.setPixelSize(static_cast<int>(std::max(font.pixelSize() * kScale, minimumPixels)));
  }
  return large;
}

void LargeText::apply(QWidget* widget, bool turnOn) {
  if (widget == nullptr) return;
  kept.erase(
      std::remove_if(kept.begin(), kept.end(), [](const Kept& k) { return k.widget.isNull(); }),
      kept.end());
  const auto it = std::find_if(kept.begin(), kept.end(),
                               [widget](const Kept& k) { return k.widget == widget; });
  if (turnOn) {
    if (it != kept.end()) return;
    kept.push_back({widget, widget->testAttribute(Qt::WA_SetFont), widget->font()});
    widget->setFont(enlarged(widget->font()));
    return;
  }
  if (it == kept.end()) return;
  // An empty font gives the widget back its parent's, as if it never had one of its own.
  widget->setFont(it->ownFont ? it->font : QFont());
  kept.erase(it);
}

bool LargeText::on(const QWidget* widget) const {
  return std::any_of(kept.begin(), kept.end(),
                     [widget](const Kept& k) { return k.widget == widget; });
}

}  // namespace heapdemo
