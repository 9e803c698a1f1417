/*
 * Appends each drawing call to one flat list of integers, an op code and then its arguments, for a
 * host to replay in order. Pens and brushes are slots of a table in which slot 0 stands for no
 * object. Texts are kept apart in one joined string, and the list holds only their index.
 * Measuring goes to the host's function, with the extents of numbers remembered by length where
 * the font allows it.
 */
#include "recording_canvas.h"

#include <algorithm>
#include <new>
#include <string>

namespace heapdemo {

Canvas::Object RecordingCanvas::add(bool pen, Colour colour) {
  // Freed slots are reused, so that a painting that creates a pen per element stays small.
  for (Object i = 1; i < tools_.size(); ++i) {
    if (!tools_[i].live) {
      tools_[i] = Tool{pen, colour, true};
      return i;
    }
  }
  tools_.push_back(Tool{pen, colour, true});
  return static_cast<Object>(tools_.size() - 1);
}

Canvas::Object RecordingCanvas::createPen(Colour colour) {
  return add(true, colour);
}

Canvas::Object RecordingCanvas::createBrush(Colour colour) {
  return add(false, colour);
}

Canvas::Object RecordingCanvas::select(Object object) {
  // An unknown handle records nothing and leaves the selection alone.
  if (object >= tools_.size()) return 0;
  const bool pen = object == 0 || tools_[object].pen;
  Object& current = pen ? pen_ : brush_;
  const Object previous = current;
  current = object;
  ops_.push_back(pen ? Pen : Brush);
  // The colour itself is recorded, not the slot, so a slot freed and reused later cannot change
  // calls already made.
  ops_.push_back(object == 0 ? -1 : static_cast<std::int32_t>(tools_[object].colour));
  return previous;
}

void RecordingCanvas::deleteObject(Object object) {
  if (object != 0 && object < tools_.size()) tools_[object].live = false;
}

void RecordingCanvas::moveTo(std::int32_t x, std::int32_t y) {
  ops_.insert(ops_.end(), {Move, x, y});
}

void RecordingCanvas::lineTo(std::int32_t x, std::int32_t y) {
  ops_.insert(ops_.end(), {Line, x, y});
}

void RecordingCanvas::ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                              std::int32_t bottom) {
  ops_.insert(ops_.end(), {Ellipse, left, top, right, bottom});
}

bool RecordingCanvas::tabularDigits() {
  if (!tabular_) {
    const TextExtent zeros = measure_("0000000000");
    bool same = true;
    for (char digit = '1'; digit <= '9' && same; ++digit) {
      const TextExtent digits = measure_(std::string(10, digit));
      same = digits.cx == zeros.cx && digits.cy == zeros.cy;
    }
    tabular_ = same;
  }
  return *tabular_;
}

TextExtent RecordingCanvas::measure(std::string_view text) {
  const bool number =
      !text.empty() && text.size() < digitExtents_.size() &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!number || !tabularDigits()) return measure_(text);
  // The first number of a length answers for all of that length: once "4711" is measured, "1234"
  // costs no call to the host.
  std::optional<TextExtent>& known = digitExtents_[text.size()];
  if (!known) known = measure_(text);
  return *known;
}

void RecordingCanvas::write(std::int32_t x, std::int32_t y, std::string_view text) {
  ops_.insert(ops_.end(), {Text, x, y, textCount_++});
  // The count is tested as well because a first text may be empty: "" and then "5" must give
  // "\n5", or the indices would no longer match the lines.
  if (!texts_.empty() || textCount_ > 1) texts_ += '\n';
  texts_.append(text);
}

void RecordingCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                               std::int32_t bottom, Colour colour) {
  if (right <= left || bottom <= top) return;
  ops_.insert(ops_.end(), {FillRect, left, top, right, bottom, static_cast<std::int32_t>(colour)});
}

void RecordingCanvas::clearCalls() {
  ops_.clear();
  texts_.clear();
  textCount_ = 0;
}

}  // namespace heapdemo
