#pragma once

#include <QDialog>

namespace heapdemo {

class HeapDemo;

// The comparison of every kind on the selected tab's history: its adds, lists, fills,
// delete-mins and clears run on a fresh heap of each kind, a row per kind with the answers'
// agreement, the work the steps report and the time. Modal; Close and Escape end it.
class CompareDialog : public QDialog {
  Q_OBJECT

 public:
  CompareDialog(const HeapDemo& demo, QWidget* parent = nullptr);
};

}  // namespace heapdemo
