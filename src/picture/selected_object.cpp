#include "picture/selected_object.h"

namespace heapdemo {

SelectedObject::SelectedObject(Canvas& canvas, Canvas::Object object)
    : canvas(canvas), own(object) {
  try {
    kept = canvas.select(own);
  } catch (...) {
    canvas.deleteObject(own);
    throw;
  }
}

SelectedObject::~SelectedObject() {
  // A destructor must not throw; an unwinding pass has its own exception to report.
  try {
    restore();
  } catch (...) {
  }
}

void SelectedObject::restore() {
  if (restored) return;
  restored = true;
  canvas.select(kept);
  canvas.deleteObject(own);
}

}  // namespace heapdemo
