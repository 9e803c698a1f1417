#pragma once

#include <QLineEdit>

namespace heapdemo {

// A one-line edit field that refuses typed characters other than digits. Pasted text gets
// in as it is, so the reader of the field must cope with any text. The selection stays
// (and stays shown) when the focus leaves, so the key the window selected after an
// operation is still marked when the user comes back.
class DigitField : public QLineEdit {
  Q_OBJECT

 public:
  explicit DigitField(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace heapdemo
