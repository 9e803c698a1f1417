#pragma once

#include <QDialog>

namespace heapdemo {

// The modal About box: a text about the work and a picture. "Close", Escape and the close
// box end it; it has no behaviour of its own.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  // The ten lines of the text, separated by line feeds.
  static QString aboutText();
};

}  // namespace heapdemo
