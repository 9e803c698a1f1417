/*
 * Asks for a line of keys and for how they are to enter the heap, then leaves both answers to be
 * read through text() and buildsBottomUp() once the dialog has closed.
 */
#include "ui/list_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace heapdemo {

ListDialog::ListDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("listDialog");
  setWindowTitle(tr("Build from a list"));
  auto* label = new QLabel(tr("Keys, separated by blanks or commas:"), this);
  field = new QLineEdit(this);
  field->setObjectName("listField");
  label->setBuddy(field);
  insertChoice = new QRadioButton(tr("&Insert one by one"), this);
  insertChoice->setObjectName("insertChoice");
  // Radio buttons with the same parent exclude each other, so this start value also keeps one of
  // the two chosen from then on.
  insertChoice->setChecked(true);
  buildChoice = new QRadioButton(tr("&Build bottom-up"), this);
  buildChoice->setObjectName("buildChoice");
  buildChoice->setToolTip(
      tr("The keys replace the heap: placed in the order given, then each "
         "position with a child is sifted down, from the last to the root"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Neither button checks the field, so OK closes the dialog even when it is empty.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(field);
  layout->addWidget(insertChoice);
  layout->addWidget(buildChoice);
  layout->addWidget(buttons);
}

// Returns the line as typed, blanks and commas included; splitting it into keys is left to the
// caller.
QString ListDialog::text() const {
  return field->text();
}

bool ListDialog::buildsBottomUp() const {
  return buildChoice->isChecked();
}

}  // namespace heapdemo
