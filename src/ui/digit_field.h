#pragma once

#include <QLineEdit>

namespace heapdemo {

// A one-line edit field that refuses typed characters other than digits. Pasted text gets
// in as it is, so the reader of the field must cope with any text.
class DigitField : public QLineEdit {
  Q_OBJECT

 public:
  explicit DigitField(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace heapdemo
