#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace heapdemo {

// Sets widgets in a font large enough to read from the back of a lecture hall, and gives them
// back exactly the fonts they had, so that with the option off every widget is as it was.
class LargeText {
 public:
  // The smallest size of the large text, in points; larger fonts grow by kScale.
  static constexpr double kMinimumPoints = 20.0;
  static constexpr double kScale = 2.0;

  // font in its family and style at kScale times its size and at least kMinimumPoints. O(1).
  static QFont enlarged(const QFont& font);

  // Turns the large text of widget on or off. The first time on, the widget's own font (or
  // that it had none and inherited one) is kept, and off gives it back. O(widgets turned).
  void apply(QWidget* widget, bool on);
  bool on(const QWidget* widget) const;

 private:
  struct Kept {
    QPointer<QWidget> widget;
    bool ownFont = false;
    QFont font;
  };
  std::vector<Kept> kept;
};

}  // namespace heapdemo
