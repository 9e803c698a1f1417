#pragma once

#include <QImage>
#include <QWidget>

#include "picture/preview_surface.h"

namespace heapdemo {

// Shows the visible block of the off-screen picture: lies over the interior of the preview
// frame and copies the picture from the scroll offsets into itself. It never draws the
// tree, takes no input and owns nothing.
class PreviewView : public QWidget {
  Q_OBJECT

 public:
  PreviewView(const QImage& picture, const PreviewSurface& surface, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& picture;
  const PreviewSurface& surface;
};

}  // namespace heapdemo
