#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QRadioButton;

namespace heapdemo {

// Asks for a list of keys and how they go in: inserted one by one, as "Add a list of keys"
// inserts them (the default), or built bottom-up into a new heap. Offered on the array kinds,
// which have the bottom-up build.
class ListDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ListDialog(QWidget* parent);

  // The list as typed. O(1).
  QString text() const;
  // Whether "Build bottom-up" is chosen. O(1).
  bool buildsBottomUp() const;

 private:
  QLineEdit* field = nullptr;
  QRadioButton* insertChoice = nullptr;
  QRadioButton* buildChoice = nullptr;
};

}  // namespace heapdemo
