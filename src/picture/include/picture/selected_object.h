#pragma once

#include "picture/canvas.h"

namespace heapdemo {

// Keeps a pen or brush current for a while: selects it on construction, keeping the one
// it replaces, and on restore() (or destruction, whichever comes first) selects the kept
// one back and deletes its own. So the object is never deleted while current, and an
// exception on the way leaves the canvas as it was found.
class SelectedObject {
 public:
  // Takes ownership of object, just created on canvas, and selects it. If the selection
  // throws, object is deleted before the exception leaves.
  SelectedObject(Canvas& canvas, Canvas::Object object);
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject();

  // Selects the kept object back and deletes the own one; does nothing the second time.
  void restore();

 private:
  Canvas& canvas;
  Canvas::Object own;
  Canvas::Object kept = 0;
  bool restored = false;
};

}  // namespace heapdemo
