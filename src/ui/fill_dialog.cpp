/*
 * Asks for the inputs of a random fill: a count, a largest key and a seed. The spin box keeps the
 * count in range itself, while the two text fields go through plainNumber(), both when check()
 * decides whether OK is enabled and when the getters read them. Editing either text reruns
 * check().
 */
#include "ui/fill_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <optional>
#include <random>

#include "demo/heap_demo.h"

namespace heapdemo {

namespace {

// A plain decimal number from 0 to 4294967295, nothing else: a seed or a largest key that
// the field rule would wrap or cut short is refused rather than silently changed.
std::optional<std::uint32_t> plainNumber(const QString& text) {
  bool ok = false;
  const qulonglong value = text.trimmed().toULongLong(&ok);
  // Parsing in 64 bits lets 4294967296 convert and then fail the range test instead of wrapping to
  // 0. The conversion accepts a leading plus sign, so that is refused separately.
  if (!ok || value > 0xFFFFFFFFull || text.trimmed().startsWith('+')) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::uint32_t freshSeed() {
  std::random_device device;
  return device();
}

}  // namespace

FillDialog::FillDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("fillDialog");
  setWindowTitle(tr("Fill with random keys"));
  countBox = new QSpinBox(this);
  countBox->setObjectName("fillCount");
  countBox->setRange(1, static_cast<int>(HeapDemo::kMaxFill));
  countBox->setValue(30);
  // A text field, because QSpinBox holds an int and could not reach 4294967295.
  largestField = new QLineEdit(QStringLiteral("99"), this);
  largestField->setObjectName("fillLargest");
  seedField = new QLineEdit(QString::number(freshSeed()), this);
  seedField->setObjectName("fillSeed");
  problem = new QLabel(this);
  problem->setObjectName("fillProblem");
  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  auto* form = new QFormLayout;
  form->addRow(tr("&Number of keys (1 to 10000000):"), countBox);
  form->addRow(tr("&Largest key (0 to 4294967295):"), largestField);
  form->addRow(tr("&Seed (the same seed gives the same keys):"), seedField);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(problem);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(largestField, &QLineEdit::textChanged, this, &FillDialog::check);
  connect(seedField, &QLineEdit::textChanged, this, &FillDialog::check);
  // The initial texts were set before the connections existed, so the label and the OK button get
  // their first state here.
  check();
}

std::uint32_t FillDialog::count() const {
  return static_cast<std::uint32_t>(countBox->value());
}

std::uint32_t FillDialog::largest() const {
  // The fallback 0 is also a valid entry, so a caller cannot tell it from refused text; OK is
  // disabled while the text is refused.
  return plainNumber(largestField->text()).value_or(0);
}

std::uint32_t FillDialog::seed() const {
  return plainNumber(seedField->text()).value_or(0);
}

void FillDialog::setValues(std::uint32_t count, std::uint32_t largest, std::uint32_t seed) {
  // The spin box clamps to its range, so a count of 0 becomes 1.
  countBox->setValue(static_cast<int>(count));
  largestField->setText(QString::number(largest));
  seedField->setText(QString::number(seed));
}

void FillDialog::check() {
  QString text;
  // One message at a time: a bad seed is reported only once the largest key is valid.
  if (!plainNumber(largestField->text())) {
    text = tr("The largest key must be a whole number from 0 to 4294967295.");
  } else if (!plainNumber(seedField->text())) {
    text = tr("The seed must be a whole number from 0 to 4294967295.");
  }
  problem->setText(text);
  problem->setVisible(!text.isEmpty());
  buttons->button(QDialogButtonBox::Ok)->setEnabled(text.isEmpty());
}

}  // namespace heapdemo
