#include "ui/digit_field.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace heapdemo {

namespace {

// Text that typing would insert and that holds something other than digits. Control
// characters (Ctrl+V and the like) are editing commands, not text, and pass.
bool isRefusedText(const QString& text) {
  const bool typesText = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
  const bool allDigits =
      std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  return typesText && !allDigits;
}

}  // namespace

DigitField::DigitField(QWidget* parent) : QLineEdit(parent) {}

void DigitField::keyPressEvent(QKeyEvent* event) {
  // With Ctrl or Meta held a key is an editing command (paste, select all), never text.
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (!command && isRefusedText(event->text())) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void DigitField::inputMethodEvent(QInputMethodEvent* event) {
  if (isRefusedText(event->commitString())) {
    event->accept();
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

void DigitField::focusOutEvent(QFocusEvent* event) {
  const int start = selectionStart();
  const int length = static_cast<int>(selectedText().size());
  const bool caretAtStart = cursorPosition() == start;
  QLineEdit::focusOutEvent(event);
  if (start < 0 || length == 0) return;
  // A negative length keeps the caret at the start, where a backward selection left it.
  if (caretAtStart) {
    setSelection(start + length, -length);
  } else {
    setSelection(start, length);
  }
}

}  // namespace heapdemo
