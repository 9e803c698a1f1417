#pragma once

#include <QApplication>

namespace heapdemo {

// The application: runs the main dialog modally, and the program ends when it ends.
class DemoApp : public QApplication {
 public:
  DemoApp(int& argc, char** argv);

  // Shows the main dialog and waits until it ends; the exit status of the program (0,
  // whichever way the dialog ended).
  int run();
};

}  // namespace heapdemo
