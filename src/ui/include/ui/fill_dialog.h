#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QSpinBox;
class QDialogButtonBox;
class QLabel;

namespace heapdemo {

// Asks for a random fill: how many keys, the largest key and the seed. The seed is drawn
// afresh each time the dialog opens and can be typed over, so that a lecture can be
// repeated exactly. OK stays disabled while a field holds no valid number.
class FillDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FillDialog(QWidget* parent);

  std::uint32_t count() const;
  std::uint32_t largest() const;
  std::uint32_t seed() const;
  // Sets the fields, for tests and for repeating a fill.
  void setValues(std::uint32_t count, std::uint32_t largest, std::uint32_t seed);

 private:
  void check();

  QSpinBox* countBox = nullptr;
  QLineEdit* largestField = nullptr;
  QLineEdit* seedField = nullptr;
  QLabel* problem = nullptr;
  QDialogButtonBox* buttons = nullptr;
};

}  // namespace heapdemo
