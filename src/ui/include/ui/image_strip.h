#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

namespace heapdemo {

// A strip of equally wide images in one picture, white being transparent: the icons of the
// tab strip and the status bar. Pixel columns beyond the last whole image belong to none.
class ImageStrip {
 public:
  static constexpr int kImageWidth = 20;

  // Cuts the picture at path (a resource path) into images; empty when it cannot be read.
  explicit ImageStrip(const QString& path);

  int count() const { return static_cast<int>(images.size()); }
  // The image at index, a null pixmap when there is none.
  QPixmap image(int index) const;
  // Lets the images go, as the window does when it closes.
  void clear() { images.clear(); }

 private:
  QList<QPixmap> images;
};

}  // namespace heapdemo
